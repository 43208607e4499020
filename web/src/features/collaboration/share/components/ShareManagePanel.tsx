// The share links a page keeps for one of its views (shot list, schedule, people, gear, script,
// call sheet): one row per link and a form that creates the next one.
import { useState, type ReactNode } from "react";
import { toast } from "sonner";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { openExternal } from "@/lib/desktop/externalLinks";
import { copyImage, copyText } from "@/lib/util/clipboard";
import { PanelSectionHeader } from "@/features/collaborators/components/PanelParts";
import { ShareLinkRow, ShareLinkRowSkeleton } from "@/features/collaborators/components/ShareLinkRow";
import { shareExpiryNote } from "../model/shareDates";
import { SHARE_CREATED_NOTICE_ID, withUpdatedDate } from "../model/shareLinkMeta";

export interface ShareManageLink {
  id: string;
  title: string;
  scopeSummary: string;
  /** When the link's content was last refreshed. */
  sharedAt?: string | null;
  isActive: boolean;
  token: string;
  createdAt?: string | null;
  expiresAt?: string | null;
}

export interface CreatedShareLink {
  token?: string | null;
}

export interface ShareManagePanelProps<Created extends CreatedShareLink = CreatedShareLink> {
  createLabel: string;
  scopeSlot?: ReactNode;
  scopeDetailSlot?: ReactNode;
  buildShareUrl: (token: string) => string;
  /** Nothing back means the page declined to create a link (it explains why itself). */
  onCreate: (label: string) => Promise<Created | null | undefined> | null | undefined | void;
  onCreated?: (link: Created) => void;
  createPending?: boolean;
  links: readonly ShareManageLink[];
  onRevoke: (id: string) => void;
  onUpdate?: (id: string) => Promise<unknown>;
  emptyHint?: string;
  namePlaceholder?: string;
}

export function ShareManagePanel<Created extends CreatedShareLink = CreatedShareLink>({
  createLabel,
  scopeSlot,
  scopeDetailSlot,
  buildShareUrl,
  onCreate,
  onCreated,
  createPending = false,
  links,
  onRevoke,
  onUpdate,
  emptyHint,
  namePlaceholder = "Link label (optional)",
}: ShareManagePanelProps<Created>) {
  const [label, setLabel] = useState("");
  const [updating, setUpdating] = useState<ReadonlySet<string>>(new Set());

  const setUpdatePending = (id: string, pending: boolean) =>
    setUpdating((current) => {
      const next = new Set(current);
      if (pending) next.add(id);
      else next.delete(id);
      return next;
    });

  const update = async (id: string) => {
    if (!onUpdate) return;
    setUpdatePending(id, true);
    try {
      await onUpdate(id);
    } catch {
      // The page reports its own failures; the row only stops spinning.
    } finally {
      setUpdatePending(id, false);
    }
  };

  const copy = async (token: string) => {
    if (await copyText(buildShareUrl(token))) toast.info("Link copied", { position: "bottom-right", duration: 1_500 });
    else toast.error("Failed to copy link");
  };

  const create = async () => {
    const pending = onCreate(label.trim());
    if (!pending) return;
    const created: Promise<Created | null> = Promise.resolve(pending).then(
      (link) => link ?? null,
      () => null,
    );
    // Started inside the click, so the browser lets the copy through once the token arrives.
    const copied = copyImage(created.then((link) => (link?.token ? buildShareUrl(link.token) : null)));
    const link = await created;
    setLabel("");
    if (!link?.token) return;
    onCreated?.(link);
    toast.success((await copied) ? "Share link created and copied to clipboard" : "Share link created", { id: SHARE_CREATED_NOTICE_ID });
  };

  return (
    <div className="flex flex-col" style={{ gap: 12 }}>
      <PanelSectionHeader>SHARE LINKS</PanelSectionHeader>
      {links.length === 0 ? (
        <>
          <ShareLinkRowSkeleton />
          {emptyHint ? <span className="sr-only">{emptyHint}</span> : null}
        </>
      ) : (
        <div className="flex flex-col" style={{ gap: 6 }}>
          {links.map((link) => (
            <ShareLinkRow
              key={link.id}
              title={link.title}
              meta={link.isActive ? withUpdatedDate(link.scopeSummary, link.sharedAt) : "Revoked"}
              expiryNote={shareExpiryNote(link.createdAt, link.expiresAt)}
              isActive={link.isActive}
              onOpen={() => openExternal(buildShareUrl(link.token))}
              onCopy={() => void copy(link.token)}
              onUpdate={onUpdate ? () => void update(link.id) : undefined}
              updatePending={updating.has(link.id)}
              onRevoke={() => onRevoke(link.id)}
            />
          ))}
        </div>
      )}
      <div className="flex items-end" style={{ gap: 8 }}>
        <div style={{ flex: 1 }}>
          <Input
            value={label}
            placeholder={namePlaceholder}
            aria-label={namePlaceholder}
            onChange={(event) => setLabel(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter" && !createPending) void create();
            }}
          />
        </div>
        {scopeSlot}
      </div>
      {scopeDetailSlot}
      <Button title={createLabel} loading={createPending} disabled={createPending} style={{ width: "100%" }} onClick={() => void create()}>
        Create
      </Button>
    </div>
  );
}
