// The page's offline query cache, bound to the signed-in user.
import { currentOfflineUserId } from "./currentUser";
import { createQueryCacheStore } from "./queryCacheStore";

export const { cacheQueryData, getCachedQueryData, cachedDataOr } = createQueryCacheStore(currentOfflineUserId);
