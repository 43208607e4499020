// Replays the signed-in user's offline writes when the page starts online, when a user signs in
// and on every return online, and runs the availability flush for every project. A replay the
// network stopped while the browser says it is online (the connection came back later than the
// event, or only partly) is tried again after a while, sooner at first and then less often.
// Nothing runs without a signed-in user, and a change of user starts afresh for the new one.
import { useEffect, useState } from "react";

import { useAuth } from "../auth/AuthProvider";
import { useOfflineSync } from "./availability/useOfflineSync";
import { replayOfflineQueue } from "./offlineQueue";

export const FIRST_RETRY_MS = 2_000;
export const LONGEST_RETRY_MS = 60_000;

function SignedInOfflineSync() {
  useOfflineSync();

  useEffect(() => {
    let retry: ReturnType<typeof setTimeout> | undefined;
    let delay = FIRST_RETRY_MS;
    let ended = false;
    const replay = () => {
      clearTimeout(retry);
      void replayOfflineQueue().then((outcome) => {
        if (ended) return;
        if (outcome !== "offline" || !navigator.onLine) {
          delay = FIRST_RETRY_MS;
          return;
        }
        clearTimeout(retry);
        retry = setTimeout(replay, delay);
        delay = Math.min(delay * 2, LONGEST_RETRY_MS);
      });
    };
    const onOnline = () => {
      delay = FIRST_RETRY_MS;
      replay();
    };
    if (navigator.onLine) replay();
    window.addEventListener("online", onOnline);
    return () => {
      ended = true;
      clearTimeout(retry);
      window.removeEventListener("online", onOnline);
    };
  }, []);

  return null;
}

// Only a build made for the end-to-end tests carries the hooks that drive the queue directly.
const WITH_E2E_HOOKS = import.meta.env.VITE_REELMARK_E2E_HOOKS === "1";

export function OfflineSync() {
  const userId = useAuth().user?.id;
  // The hooks register replay types of their own: a replay that read the queue before they
  // loaded would set those writes aside as of an unknown type.
  const [hooksLoaded, setHooksLoaded] = useState(!WITH_E2E_HOOKS);

  useEffect(() => {
    if (WITH_E2E_HOOKS) void import("./e2eHooks").then(() => setHooksLoaded(true));
  }, []);

  return userId === undefined || !hooksLoaded ? null : <SignedInOfflineSync key={userId} />;
}
