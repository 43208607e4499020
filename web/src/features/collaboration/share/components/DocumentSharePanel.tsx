// The links tab of a document page: its one guest link with its permission, who joined through
// it, and revoking access.
import { useState } from "react";
import { toast } from "sonner";

import { Button } from "@/components/primitives/Button";
import { openExternal } from "@/lib/desktop/externalLinks";
import { copyText } from "@/lib/util/clipboard";
import { PanelSectionHeader } from "@/features/collaborators/components/PanelParts";
import { ShareLinkRow, ShareLinkRowSkeleton } from "@/features/collaborators/components/ShareLinkRow";
import { QuestionDialog, type ConfirmQuestion } from "@/features/workspaces/components/QuestionDialog";
import { useShareLinks } from "../data/useShareLinks";
import { shareExpiryNote } from "../model/shareDates";
import { DEFAULT_SHARE_PERMISSION, PERMISSION_LABELS, type ShareGuest, type SharePermission } from "../model/shareLink";
import { withUpdatedDate } from "../model/shareLinkMeta";
import { documentShareUrl } from "../model/shareUrls";
import type { DocumentShareConfig } from "../shareActions";
import { PermissionSelect } from "./PermissionSelect";
import { ShareGuestList } from "./ShareGuestList";
import { useTransientFlag } from "./useTransientFlag";

export interface DocumentSharePanelProps {
  config: DocumentShareConfig;
  presentationLinkSuffix?: string;
  onClose: () => void;
}

export function DocumentSharePanel({ config, presentationLinkSuffix, onClose }: DocumentSharePanelProps) {
  const links = useShareLinks(config.documentId, config.projectId);
  const [choice, setChoice] = useState<SharePermission>(DEFAULT_SHARE_PERMISSION);
  const [question, setQuestion] = useState<ConfirmQuestion | null>(null);
  const [presentationCopied, markPresentationCopied] = useTransientFlag();
  const link = links.shareLink;
  const url = link ? documentShareUrl(link.token) : null;
  const presentationUrl = url && presentationLinkSuffix ? url + presentationLinkSuffix : null;

  const create = async () => {
    try {
      await links.createLink(choice);
    } catch {
      toast.error("Could not create share link");
    }
  };
  const changePermission = async (permission: SharePermission) => {
    if (!link) return;
    try {
      await links.updatePermission(link.id, permission);
      toast.success("Permission updated");
    } catch {
      toast.error("Could not update permission");
    }
  };
  const copyLink = async () => {
    if (!url) return;
    if (await copyText(url)) toast.success("Link copied to clipboard");
    else toast("Copy failed. Open the link and copy it from the address bar.");
  };
  const copyPresentation = async () => {
    if (!presentationUrl) return;
    if (await copyText(presentationUrl)) {
      toast.success("Presentation link copied");
      markPresentationCopied();
    } else toast.error("Could not copy presentation link");
  };
  const askRevoke = () => {
    if (!link) return;
    setQuestion({
      title: "Revoke access",
      text: "This will disconnect all active guests and deactivate the share link. Are you sure?",
      cancelLabel: "Cancel",
      confirmLabel: "Revoke",
      onConfirm: async () => {
        try {
          await links.revoke(link.id, config.documentTitle);
          toast.success("Access revoked. All guests disconnected");
          onClose();
        } catch {
          toast.error("Could not revoke link");
        }
      },
    });
  };
  const askRemoveGuest = (guest: ShareGuest) => {
    const name = guest.display_name;
    setQuestion({
      title: `Remove ${name}`,
      text: `${name} will be removed and disconnected from the canvas.`,
      cancelLabel: "Cancel",
      confirmLabel: "Remove",
      onConfirm: async () => {
        try {
          await links.removeGuest(guest.id);
          toast.success("Guest removed");
        } catch {
          toast.error("Could not remove guest");
        }
      },
    });
  };

  return (
    <div className="flex flex-col" style={{ gap: 12 }}>
      <PanelSectionHeader>SHARE LINKS</PanelSectionHeader>
      {link && url ? (
        <ShareLinkRow
          title={config.documentTitle || "Share link"}
          meta={withUpdatedDate(PERMISSION_LABELS[link.permission], link.updated_at || link.created_at)}
          expiryNote={shareExpiryNote(link.created_at, link.expires_at)}
          isActive={link.is_active}
          onOpen={() => openExternal(url)}
          onCopy={() => void copyLink()}
          onRevoke={askRevoke}
        />
      ) : (
        <ShareLinkRowSkeleton />
      )}
      {link?.is_active ? (
        <div className="flex items-center justify-between" style={{ gap: 12 }}>
          <span style={{ fontSize: 13, color: "var(--text-sec)" }}>Permission</span>
          <PermissionSelect
            label="Permission"
            hideLabel
            value={link.permission}
            width={140}
            onChange={(next) => void changePermission(next)}
          />
        </div>
      ) : null}
      {link?.is_active && presentationUrl ? (
        <Button variant="secondary" onClick={() => void copyPresentation()}>
          {presentationCopied ? "Presentation link copied" : "Copy view-only presentation link"}
        </Button>
      ) : null}
      {link?.is_active && links.guests.length > 0 ? (
        <>
          <ShareGuestList guests={links.guests} onRemove={askRemoveGuest} />
          <Button variant="ghost" style={{ color: "var(--danger)" }} disabled={links.isRevoking} onClick={askRevoke}>
            {links.isRevoking ? "Revoking…" : "Revoke all access"}
          </Button>
        </>
      ) : null}
      {!link && !links.isLoading ? (
        <div className="flex items-end" style={{ gap: 8 }}>
          <div style={{ flex: 1 }}>
            <PermissionSelect label="Link permission" value={choice} onChange={setChoice} disabled={links.isCreating} />
          </div>
          <Button onClick={() => void create()} disabled={links.isCreating}>
            {links.isCreating ? "Creating…" : "Create"}
          </Button>
        </div>
      ) : null}
      <QuestionDialog question={question} onClose={() => setQuestion(null)} />
    </div>
  );
}
