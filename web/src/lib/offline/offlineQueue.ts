// The page's one offline write queue, bound to the backend client, the signed-in user and toasts.
import { isNetworkLikeError } from "../backend/networkErrors";
import { supabase } from "../backend/supabase";
import { toast } from "../toast/toastStore";
import { currentOfflineUserId } from "./currentUser";
import { supabaseReplayBackend } from "./replayBackend";
import { createWriteQueue } from "./writeQueue";

export const offlineQueue = createWriteQueue({
  currentUserId: currentOfflineUserId,
  backend: supabaseReplayBackend(supabase),
  notify: (kind, text, description) => toast({ title: text, description, variant: kind === "error" ? "destructive" : "default" }),
  isNetworkError: isNetworkLikeError,
});

export const {
  enqueueOfflineWrite,
  enqueueDocumentContent,
  enqueueScriptRawContent,
  enqueueShotInsert,
  enqueueShotUpdate,
  enqueueShotDelete,
  replayOfflineQueue,
  listSetAsideWrites,
  requeueSetAsideWrite,
} = offlineQueue;
