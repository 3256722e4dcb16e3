// Counts the allocations of a test program: a program that compiles AllocationCount.cpp has the
// global operator new replaced by one that counts each call.
#pragma once

// The number of allocations made so far.
long AllocationsSoFar();
