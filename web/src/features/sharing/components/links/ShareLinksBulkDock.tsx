// The floating dock of the selected links: update the refreshable ones, copy all, revoke all,
// or clear the selection.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { bulkUpdateTitle, type ShareDashboardRow, splitUpdatableShares } from "../../model/shareLinks";

export function ShareLinksBulkDock({
  rows,
  busy,
  onUpdate,
  onCopy,
  onRevoke,
  onClear,
}: {
  rows: readonly ShareDashboardRow[];
  busy: boolean;
  onUpdate: () => void;
  onCopy: () => void;
  onRevoke: () => void;
  onClear: () => void;
}) {
  const updatable = splitUpdatableShares(rows).updatable.length;
  return (
    <div
      role="toolbar"
      aria-label="Selected links"
      className="rk-bulk-dock flex items-center"
      style={{
        position: "fixed",
        bottom: 24,
        left: "50%",
        transform: "translateX(-50%)",
        gap: 8,
        padding: "6px 10px",
        borderRadius: 12,
        border: "1px solid var(--border)",
        background: "var(--bg-elevated, var(--background))",
        boxShadow: "0 8px 24px rgba(0,0,0,0.18)",
        zIndex: 40,
      }}
    >
      <span style={{ fontSize: 13, fontWeight: 500 }}>{rows.length} selected</span>
      <span aria-hidden style={{ width: 1, height: 20, background: "var(--border)" }} />
      <Button
        size="sm"
        variant="ghost"
        title={bulkUpdateTitle(updatable)}
        disabled={busy}
        leadingIcon={<Icon name={busy ? "loader-circle" : "rotate-cw"} size="sm" className={busy ? "animate-spin" : undefined} />}
        onClick={onUpdate}
      >
        {updatable > 0 ? `Update (${updatable})` : "Update"}
      </Button>
      <Button size="sm" variant="ghost" disabled={busy} leadingIcon={<Icon name="copy" size="sm" />} onClick={onCopy}>
        Copy
      </Button>
      <Button size="sm" variant="ghost" disabled={busy} onClick={onRevoke} style={{ color: "var(--destructive)" }}>
        Revoke {rows.length}
      </Button>
      <Button size="icon-circle" variant="ghost" aria-label="Clear selection" disabled={busy} onClick={onClear}>
        <Icon name="x" size="sm" />
      </Button>
    </div>
  );
}
