// The share popover's links tab: the page's own panel, else its document's link, else its one
// public link.
import { useShareActions } from "../shareActions";
import { DocumentSharePanel } from "./DocumentSharePanel";
import { PublicLinkCopyPanel } from "./PublicLinkCopyPanel";

export function ShareLinksTab({ onClose }: { onClose: () => void }) {
  const { actions } = useShareActions();
  if (actions.renderCustomSharePanel) return <>{actions.renderCustomSharePanel({ closePopover: onClose })}</>;
  if (actions.documentShareConfig)
    return (
      <DocumentSharePanel config={actions.documentShareConfig} presentationLinkSuffix={actions.presentationLinkSuffix} onClose={onClose} />
    );
  if (actions.getShareLinkUrl) return <PublicLinkCopyPanel getUrl={actions.getShareLinkUrl} />;
  return null;
}
