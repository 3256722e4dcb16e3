// Resource identifiers shared by ArcDim.rc and the program.
#pragma once

#define IDI_ARCDIM 1
