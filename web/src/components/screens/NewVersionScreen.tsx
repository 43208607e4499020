import { FullPageNotice } from "./FullPageNotice";
import { RefreshIcon } from "./noticeIcons";

export function NewVersionScreen({ onReload }: { onReload?: () => void }) {
  return (
    <FullPageNotice
      icon={<RefreshIcon />}
      title="A new version is available"
      subtitle="This page could not be loaded because the app was updated. Reload to continue."
      primaryAction={{ label: "Reload", onClick: onReload ?? (() => window.location.reload()) }}
      secondaryAction={{ label: "Go back", onClick: () => window.history.back() }}
    />
  );
}
