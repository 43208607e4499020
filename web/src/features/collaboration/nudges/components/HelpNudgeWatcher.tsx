// Mounted once at the root: watches for a stuck user while someone is signed in.
import { useAuth } from "@/lib/auth/AuthProvider";
import { useHelpNudgeWatcher } from "./useHelpNudgeWatcher";

function Watcher({ userId }: { userId: string }) {
  useHelpNudgeWatcher(userId);
  return null;
}

export function HelpNudgeWatcher() {
  const userId = useAuth().user?.id;
  return userId ? <Watcher key={userId} userId={userId} /> : null;
}
