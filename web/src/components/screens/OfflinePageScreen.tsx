import { useOnlineStatus } from "@/lib/offline/connectivity";
import { FullPageNotice } from "./FullPageNotice";
import { WifiOffIcon } from "./noticeIcons";

export function OfflinePageScreen({ onRetry }: { onRetry: () => void }) {
  const online = useOnlineStatus();
  return (
    <FullPageNotice
      icon={<WifiOffIcon />}
      title="You're offline"
      subtitle="This page couldn't be loaded. Reconnect and try again."
      statusLine={online ? "You're back online. Retry to load this page." : "No connection."}
      primaryAction={{ label: "Retry", onClick: onRetry }}
      secondaryAction={{ label: "Go back", onClick: () => window.history.back() }}
    />
  );
}
