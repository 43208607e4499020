// Replays the signed-in user's offline writes when the page starts online, when a user signs in
// and on every return online, and runs the availability flush for every project. Nothing runs
// without a signed-in user, and a change of user starts afresh for the new one.
import { useEffect } from "react";

import { useAuth } from "../AuthProvider";
import { useOfflineSync } from "../availability/useOfflineSync";
import { replayOfflineQueue } from "./offlineQueue";

function SignedInOfflineSync() {
  useOfflineSync();

  useEffect(() => {
    if (navigator.onLine) void replayOfflineQueue();
    const onOnline = () => void replayOfflineQueue();
    window.addEventListener("online", onOnline);
    return () => window.removeEventListener("online", onOnline);
  }, []);

  return null;
}

export function OfflineSync() {
  const userId = useAuth().user?.id;

  useEffect(() => {
    // Only a build made for the end-to-end tests carries the hooks that drive the queue directly.
    if (import.meta.env.VITE_REELMARK_E2E_HOOKS === "1") void import("./e2eHooks");
  }, []);

  return userId === undefined ? null : <SignedInOfflineSync key={userId} />;
}
