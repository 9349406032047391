# Whether the machine has a print server for the program, as libcups finds
# one: named by CUPS_SERVER or a client.conf, or the local scheduler.

# True when the user names a print server (reachable or not: that is theirs to
# mend) or the local scheduler answers.
talvo_print_server_present() {
    [ -n "${CUPS_SERVER:-}" ] && return 0
    local conf
    for conf in "${CUPS_SERVERROOT:-/etc/cups}/client.conf" "${HOME:-/nonexistent}/.cups/client.conf"; do
        [ -r "$conf" ] && grep -qiE '^[[:space:]]*ServerName[[:space:]]+[^[:space:]]' "$conf" &&
            return 0
    done
    [ "$(LC_ALL=C timeout 20 lpstat -r 2>/dev/null)" = "scheduler is running" ]
}
