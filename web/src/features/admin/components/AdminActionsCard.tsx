// The user detail's actions: a password reset when the account has an address, and its deletion.
import KeyRound from "lucide-react/icons/key-round";
import Shield from "lucide-react/icons/shield";
import Trash2 from "lucide-react/icons/trash-2";

import { Button } from "@/components/primitives/Button";
import { AdminCard } from "./AdminCard";
import { CardHeading } from "./CardHeading";

export interface AdminActionsCardProps {
  userId: string;
  hasEmail: boolean;
  resetPending: boolean;
  onSendReset: () => void;
  /** Opens the account's deletion; without it the card offers no delete. */
  onDelete?: () => void;
}

export function AdminActionsCard({ userId, hasEmail, resetPending, onSendReset, onDelete }: AdminActionsCardProps) {
  return (
    <AdminCard className="flex flex-col gap-3">
      <CardHeading icon={<Shield size={14} />}>Admin actions</CardHeading>
      {hasEmail && (
        <div className="flex flex-col items-start gap-2">
          <p className="text-xs" style={{ color: "var(--text-ter)" }}>
            Account
          </p>
          <Button variant="secondary" size="sm" disabled={resetPending} leadingIcon={<KeyRound size={14} />} onClick={onSendReset}>
            Send password reset
          </Button>
        </div>
      )}
      {onDelete && (
        <div className="flex flex-col items-start gap-2 border-t pt-3" style={{ borderColor: "var(--border-sub)" }}>
          <p className="text-xs" style={{ color: "var(--text-ter)" }}>
            Danger zone
          </p>
          <Button
            id={`admin-detail-delete-${userId}`}
            variant="destructive"
            size="sm"
            leadingIcon={<Trash2 size={14} />}
            aria-labelledby={`admin-detail-delete-${userId} admin-detail-email-${userId}`}
            onClick={onDelete}
          >
            Delete account
          </Button>
          <p className="text-xs" style={{ color: "var(--text-sec)" }}>
            Permanently erases this account, every workspace it owns and everything in them. Uploaded files are removed first, before any
            row is dropped.
          </p>
        </div>
      )}
    </AdminCard>
  );
}
