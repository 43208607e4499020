// After a sign-out the signed-in page says so; "Log in again" brings the user back here.
import { useNavigate } from "react-router-dom";

import type { LogoutReason } from "@/lib/auth/authModel";
import { useOnlineStatus } from "@/lib/offline/connectivity";
import { StatusScreen } from "./StatusScreen";

const TEXTS: Readonly<Record<LogoutReason, { title: string; subtitle: string; button: string }>> = {
  voluntary: {
    title: "Signed out",
    subtitle: "You've signed out of your account. Sign back in whenever you're ready.",
    button: "Back to login",
  },
  involuntary: {
    title: "You've been logged out",
    subtitle: "Your session expired. Please sign in again to pick up where you left off.",
    button: "Log in again",
  },
};

export function SignedOutScreen({ reason, returnPath }: { reason: LogoutReason; returnPath?: string }) {
  const navigate = useNavigate();
  const online = useOnlineStatus();
  const text = TEXTS[reason];
  return (
    <StatusScreen
      icon="log-out"
      title={text.title}
      subtitle={text.subtitle}
      statusLine={online ? null : "No connection. Reconnect to sign in."}
      primaryAction={{
        label: text.button,
        onClick: () => navigate("/signin", returnPath ? { state: { from: returnPath } } : undefined),
      }}
    />
  );
}
