/*
 * Adds this scene's component types to the registry it is given: the figures first, then the field
 * with its plants and props, then the bucket and its parts. A new type of the scene needs its
 * header here and a place in one of the lists.
 */
#include "platform/reflect/TypeRegistry.h"
#include "scenes/scarecrow/Scarecrow_Bird.h"
#include "scenes/scarecrow/Scarecrow_Bucket.h"
#include "scenes/scarecrow/Scarecrow_BucketSeed.h"
#include "scenes/scarecrow/Scarecrow_BucketSeedshill.h"
#include "scenes/scarecrow/Scarecrow_Bucket_Product.h"
#include "scenes/scarecrow/Scarecrow_Chiken.h"
#include "scenes/scarecrow/Scarecrow_ChikenMove.h"
#include "scenes/scarecrow/Scarecrow_General.h"
#include "scenes/scarecrow/Scarecrow_Props.h"
#include "scenes/scarecrow/Scarecrow_Scarecrow.h"
#include "scenes/scarecrow/Scarecrow_Seed.h"
#include "scenes/scarecrow/Scarecrow_Spikelet.h"
#include "scenes/scarecrow/Scarecrow_Spikelets.h"

namespace hayloft {

void RegisterScarecrowTypes(TypeRegistry& types) {
    types.Add<Scarecrow_General, Scarecrow_Scarecrow, Scarecrow_Bird, Scarecrow_Chiken, Scarecrow_ChikenMove>();
    types.Add<Scarecrow_Spikelets, Scarecrow_Spikelet, Scarecrow_Sunflower, Scarecrow_Seed, Scarecrow_Hay,
              Scarecrow_Mill>();
    // Scarecrow_BucketSeed_Anim has no header under its own name; one of those included above
    // declares it.
    types.Add<Scarecrow_Bucket, Scarecrow_BucketSeedshill, Scarecrow_BucketSeed, Scarecrow_BucketSeed_Anim,
              Scarecrow_Bucket_Product>();
}

}  // namespace hayloft
