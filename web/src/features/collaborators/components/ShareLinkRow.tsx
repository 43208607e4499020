// One shareable link in a panel: its title and meta line, an expiry note, and its actions.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { PanelIconButton } from "./PanelParts";

export interface ShareLinkRowProps {
  title: ReactNode;
  meta: ReactNode;
  expiryNote?: ReactNode;
  isActive: boolean;
  onOpen?: () => void;
  onCopy?: () => void;
  onUpdate?: () => void;
  updatePending?: boolean;
  onRevoke?: () => void;
  leadingActions?: ReactNode;
}

const FRAME = {
  minHeight: 52,
  gap: 8,
  padding: "8px 12px",
  borderRadius: "var(--radius-md)",
  border: "1px solid var(--border-sub)",
  background: "var(--bg-body)",
} as const;

export function ShareLinkRow({
  title,
  meta,
  expiryNote,
  isActive,
  onOpen,
  onCopy,
  onUpdate,
  updatePending,
  onRevoke,
  leadingActions,
}: ShareLinkRowProps) {
  return (
    <div className="flex items-center" style={{ ...FRAME, opacity: isActive ? 1 : 0.5 }}>
      <div className="flex min-w-0 flex-1 flex-col">
        <span className="truncate" style={{ fontSize: 13, fontWeight: 500, color: "var(--text-pri)" }}>
          {title}
        </span>
        <span className="truncate" style={{ fontSize: 12, color: "var(--text-ter)" }}>
          {meta}
        </span>
        {isActive && expiryNote ? <span style={{ fontSize: 12, color: "var(--text-ter)" }}>• {expiryNote}</span> : null}
      </div>
      {isActive ? (
        <div className="flex items-center" style={{ gap: 2 }}>
          {leadingActions}
          {onOpen ? (
            <PanelIconButton label="Open link" onClick={onOpen}>
              <Icon name="external-link" size="sm" />
            </PanelIconButton>
          ) : null}
          {onCopy ? (
            <PanelIconButton label="Copy link" onClick={onCopy}>
              <Icon name="copy" size="sm" />
            </PanelIconButton>
          ) : null}
          {onUpdate ? (
            <PanelIconButton label="Update link to latest" onClick={onUpdate} disabled={updatePending}>
              <span className={updatePending ? "animate-spin" : undefined} style={{ display: "inline-flex" }}>
                <Icon name="refresh-cw" size="sm" />
              </span>
            </PanelIconButton>
          ) : null}
          {onRevoke ? (
            <PanelIconButton label="Revoke link" onClick={onRevoke} destructive>
              <Icon name="trash-2" size="sm" />
            </PanelIconButton>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}

export function ShareLinkRowSkeleton() {
  return (
    <div className="flex flex-col justify-center" style={{ ...FRAME, gap: 6 }} aria-hidden>
      <span style={{ width: "60%", height: 10, borderRadius: 4, background: "var(--bg-hover)" }} />
      <span style={{ width: "40%", height: 8, borderRadius: 4, background: "var(--bg-hover)" }} />
    </div>
  );
}
