#pragma once

// Height above the ground of a stand of spruces at (x, z): one tree at a
// jittered point of each spacing x spacing cell, kept with the given chance.
// The crowns are narrow cones with ragged tiers of branches.
double conifers(double x, double z, double spacing, double density, unsigned seed);
