// The confirmation before links are revoked, listing each with its surface, title and scope.
import { AlertDialog } from "@/components/primitives/AlertDialog";
import {
  revokeButtonText,
  revokeDialogText,
  revokeDialogTitle,
  rowKey,
  SHARE_SURFACE_INFO,
  type ShareDashboardRow,
} from "../../model/shareLinks";

export function RevokeShareLinksDialog({
  rows,
  busy,
  onConfirm,
  onClose,
}: {
  rows: readonly ShareDashboardRow[];
  busy: boolean;
  onConfirm: () => void;
  onClose: () => void;
}) {
  return (
    <AlertDialog open={rows.length > 0} onOpenChange={(open) => (open ? undefined : onClose())}>
      <AlertDialog.Content size="sm">
        <AlertDialog.Header>
          <AlertDialog.Title>{revokeDialogTitle(rows.length)}</AlertDialog.Title>
          <AlertDialog.Description>{revokeDialogText(rows.length)}</AlertDialog.Description>
        </AlertDialog.Header>
        <ul className="flex flex-col" style={{ gap: 6, margin: 0, padding: 0, listStyle: "none", maxHeight: 224, overflowY: "auto" }}>
          {rows.map((row) => (
            <li key={rowKey(row)} className="flex items-baseline" style={{ gap: 8, fontSize: 13 }}>
              <span style={{ color: "var(--text-ter)" }}>{SHARE_SURFACE_INFO[row.type].label}</span>
              <span className="truncate" style={{ fontWeight: 500 }}>
                {row.title}
              </span>
              <span className="truncate" style={{ color: "var(--text-ter)" }}>
                {row.scopeSummary}
              </span>
            </li>
          ))}
        </ul>
        <AlertDialog.Footer>
          <AlertDialog.Cancel>Cancel</AlertDialog.Cancel>
          <AlertDialog.Action
            disabled={busy}
            onClick={(event) => {
              // The dialog closes once the links are revoked, not before.
              event.preventDefault();
              onConfirm();
            }}
          >
            {revokeButtonText(rows.length)}
          </AlertDialog.Action>
        </AlertDialog.Footer>
      </AlertDialog.Content>
    </AlertDialog>
  );
}
