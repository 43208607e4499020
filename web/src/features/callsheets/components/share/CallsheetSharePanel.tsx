// The call sheet's part of the top bar's share popover: publishing, its public links, mailing a
// link to people, and who has opened and confirmed it.
import { useMemo, useState } from "react";
import { toast } from "sonner";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { shareExpiryNote } from "@/features/collaboration/share/model/shareDates";
import { PanelSectionHeader } from "@/features/collaborators/components/PanelParts";
import { ShareLinkRow, ShareLinkRowSkeleton } from "@/features/collaborators/components/ShareLinkRow";
import { openExternal } from "@/lib/desktop/externalLinks";
import { copyText } from "@/lib/util/clipboard";

import { reportError } from "../../data/reportedErrors";
import { useCallsheetEmailRecipients } from "../../data/useCallsheetEmailRecipients";
import type { RecipientRecord } from "../../model/recipientStatus";
import {
  awaitsFirstPublish,
  callsheetShareUrl,
  emailLinkId,
  isPinned,
  linkMeta,
  linkTitle,
  publishButtonLabel,
  publishNeeded,
  sendButtonLabel,
  type CallsheetShareLink,
} from "../../model/shareLinks";
import { EmailChipInput } from "./EmailChipInput";
import { RecipientStatusList } from "./RecipientStatusList";
import { RemoveRecipientDialog } from "./RemoveRecipientDialog";

export interface CallsheetSharePanelProps {
  shares: readonly CallsheetShareLink[];
  /** While the links are being read; afterwards an empty list says there are none. */
  loading: boolean;
  onCreate: (label: string | null) => unknown;
  onRevoke: (linkId: string) => void;
  onPublish: () => Promise<unknown>;
  onPublishAndSend: (emails: readonly string[]) => Promise<unknown>;
  publishPending: boolean;
  hasPublishedVersion: boolean;
  latestVersionNumber: number | null;
}

const SELECT_CLASS = "h-8 w-full rounded-md border border-input bg-background px-2 text-sm";

async function copyLink(token: string) {
  if (await copyText(callsheetShareUrl(token))) toast.info("Link copied", { position: "bottom-right", duration: 1_500 });
  else toast.error("Failed to copy link");
}

function PublishSection({ onPublish, publishPending, hasPublishedVersion, shares }: CallsheetSharePanelProps) {
  return (
    <div className="flex flex-col gap-2">
      <PanelSectionHeader>PUBLISH</PanelSectionHeader>
      <Button
        fullWidth
        disabled={publishPending}
        leadingIcon={<Icon name={publishPending ? "loader-2" : "send"} size="sm" className={publishPending ? "animate-spin" : undefined} />}
        onClick={() => void onPublish().catch(() => undefined)}
      >
        {publishButtonLabel(hasPublishedVersion)}
      </Button>
      {awaitsFirstPublish(shares) ? <p className="text-xs text-amber-600">Some links are awaiting their first publish</p> : null}
    </div>
  );
}

function LinksSection({ shares, loading, onCreate, onRevoke, latestVersionNumber }: CallsheetSharePanelProps) {
  const [label, setLabel] = useState("");
  const create = () => {
    onCreate(label.trim() || null);
    setLabel("");
  };
  return (
    <div className="flex flex-col gap-2">
      <PanelSectionHeader>SHARE LINKS</PanelSectionHeader>
      <div className="flex max-h-[220px] flex-col gap-1.5 overflow-y-auto" data-testid="callsheet-share-links">
        {shares.length === 0 && loading ? (
          <div role="status" aria-label="Loading share links">
            <ShareLinkRowSkeleton />
          </div>
        ) : null}
        {shares.length === 0 && !loading ? <p className="py-3 text-center text-xs text-muted-foreground">No share links yet</p> : null}
        {shares.map((link) => (
          <ShareLinkRow
            key={link.id}
            title={linkTitle(link)}
            meta={linkMeta(link, latestVersionNumber)}
            expiryNote={shareExpiryNote(link.created_at, link.expires_at)}
            isActive={link.is_active}
            onOpen={() => openExternal(callsheetShareUrl(link.token))}
            onCopy={() => void copyLink(link.token)}
            onRevoke={() => onRevoke(link.id)}
          />
        ))}
      </div>
      <Input
        value={label}
        placeholder="Link label (optional)"
        aria-label="Link label (optional)"
        onChange={(event) => setLabel(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter") create();
        }}
      />
      <Button fullWidth aria-label="Create callsheet share link" leadingIcon={<Icon name="link" size="sm" />} onClick={create}>
        Create
      </Button>
    </div>
  );
}

function EmailSection(props: CallsheetSharePanelProps) {
  const { shares, publishPending, hasPublishedVersion, onPublishAndSend } = props;
  const [chips, setChips] = useState<string[]>([]);
  const [chosenLinkId, setChosenLinkId] = useState<string | null>(null);
  const [sending, setSending] = useState(false);
  const linkIds = useMemo(() => shares.map((link) => link.id), [shares]);
  const { recipients, sendEmails, deleteRecipient } = useCallsheetEmailRecipients(linkIds);
  const [removing, setRemoving] = useState<RecipientRecord | null>(null);

  const pinnedLinks = shares.filter(isPinned);
  const linkId = emailLinkId(shares, chosenLinkId);
  const needsPublish = publishNeeded(hasPublishedVersion, shares);
  const busy = sending || sendEmails.isPending || publishPending;
  const records = useMemo(
    () =>
      recipients.map((row) => ({
        id: row.id,
        email: row.recipient_email,
        sent_at: row.sent_at,
        first_opened_at: row.first_opened_at,
        confirmed_at: row.confirmed_at,
      })),
    [recipients],
  );

  const send = async () => {
    if (chips.length === 0) return;
    setSending(true);
    try {
      if (needsPublish) await onPublishAndSend(chips);
      else if (linkId) await sendEmails.mutateAsync({ shareLinkId: linkId, recipientEmails: chips });
    } catch (error) {
      reportError(error, "Failed to send");
    } finally {
      setSending(false);
    }
  };

  return (
    <div className="flex flex-col gap-2">
      <PanelSectionHeader>Email callsheet</PanelSectionHeader>
      {pinnedLinks.length > 1 ? (
        <select
          aria-label="Link to send"
          className={SELECT_CLASS}
          value={linkId ?? ""}
          onChange={(event) => setChosenLinkId(event.target.value)}
        >
          {pinnedLinks.map((link) => (
            <option key={link.id} value={link.id}>
              {linkTitle(link)}
            </option>
          ))}
        </select>
      ) : null}
      <EmailChipInput chips={chips} onChange={setChips} />
      <Button
        fullWidth
        disabled={chips.length === 0 || busy}
        leadingIcon={<Icon name={busy ? "loader-2" : "mail"} size="sm" className={busy ? "animate-spin" : undefined} />}
        onClick={() => void send()}
      >
        {sendButtonLabel({ busy, needsPublish, chipCount: chips.length })}
      </Button>
      {needsPublish && chips.length > 0 ? (
        <p className="text-xs text-muted-foreground">Will auto-publish the latest version before sending</p>
      ) : null}
      {records.length > 0 ? (
        <div className="max-h-[160px] overflow-y-auto rounded-md border border-border px-2 py-1" data-testid="callsheet-recipients">
          <RecipientStatusList recipients={records} showSummary onDelete={setRemoving} />
        </div>
      ) : null}
      <RemoveRecipientDialog
        email={removing?.email ?? null}
        onCancel={() => setRemoving(null)}
        onConfirm={() => {
          if (removing) deleteRecipient.mutate(removing.id);
          setRemoving(null);
        }}
      />
    </div>
  );
}

export function CallsheetSharePanel(props: CallsheetSharePanelProps) {
  return (
    <div className="flex flex-col gap-4" data-testid="callsheet-share-panel">
      <PublishSection {...props} />
      <LinksSection {...props} />
      <EmailSection {...props} />
    </div>
  );
}
