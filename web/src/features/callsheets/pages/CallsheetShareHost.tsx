// The share panel as the editor's share popover shows it: the sheet's links and versions from the
// cache, publishing from the editor's newest data, and publishing before a first send.
import { useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { CallsheetSharePanel } from "../components/share/CallsheetSharePanel";
import { sendCallsheetEmail } from "../data/sendCallsheetEmail";
import { readCallsheetShareLink, useCallsheetShares } from "../data/useCallsheetShares";
import { useCallsheetVersions } from "../data/useCallsheetVersions";
import { countText } from "../model/callsheetList";

import { publishFromEditor, type EditorPublishSource } from "./publishFromEditor";

export const EMAIL_SHARE_LABEL = "Email share";

export interface CallsheetShareHostProps {
  projectId: string;
  callsheetId: string;
  readSource: () => EditorPublishSource;
}

export function CallsheetShareHost({ projectId, callsheetId, readSource }: CallsheetShareHostProps) {
  const client = useQueryClient();
  const { latestVersion, publishVersion } = useCallsheetVersions(callsheetId);
  const { shares, isLoading, createShare, revokeShare } = useCallsheetShares(callsheetId, projectId);
  const publish = () => publishFromEditor(client, readSource, publishVersion.mutateAsync);

  const publishAndSend = async (emails: readonly string[]) => {
    const link = shares.find((share) => share.is_active) ?? (await createShare.mutateAsync(EMAIL_SHARE_LABEL));
    if (!link) return;
    if (!(await publish())) return;
    const fresh = await readCallsheetShareLink(link.id);
    if (!fresh?.pinned_version_id) {
      toast.error("Publish completed but share link was not updated");
      return;
    }
    const { sent } = await sendCallsheetEmail(link.id, emails);
    void client.invalidateQueries({ queryKey: ["callsheet-email-recipients"] });
    toast.success(`Callsheet published & sent to ${countText(sent, "recipient")}`, { position: "bottom-right", duration: 3000 });
  };

  return (
    <CallsheetSharePanel
      shares={shares}
      loading={isLoading}
      onCreate={(label) => createShare.mutate(label)}
      onRevoke={(linkId) => revokeShare.mutate(linkId)}
      onPublish={publish}
      onPublishAndSend={publishAndSend}
      publishPending={publishVersion.isPending}
      hasPublishedVersion={latestVersion !== null}
      latestVersionNumber={latestVersion?.version_number ?? null}
    />
  );
}
