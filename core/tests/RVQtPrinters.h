#pragma once

// The QString printer now comes with the test support target, which every test source
// includes first; this header stays for the sources that still name it.
