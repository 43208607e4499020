// The page's one availability queue, bound to the signed-in user.
import { currentOfflineUserId } from "../currentUser";
import { createAvailabilityStore } from "./availabilityStore";

export const availabilityQueue = createAvailabilityStore({ currentUserId: currentOfflineUserId });

export const {
  enqueueAvailability,
  listQueuedAvailability,
  queuedAvailabilityFor,
  removeQueuedAvailability,
  bumpAvailabilityRetries,
  isAvailabilityQueueDisabled,
} = availabilityQueue;
