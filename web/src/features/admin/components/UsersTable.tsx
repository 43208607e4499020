// The users list from 768 px: one row per account; a row opens the account, its metrics and
// delete cells do not.
import type { MouseEvent } from "react";

import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import type { AdminUser } from "../model/users";
import { AdminCard } from "./AdminCard";
import { MetricsCell } from "./MetricsCell";
import { TimestampCell } from "./TimestampCell";
import { UserIdentity } from "./UserIdentity";

export interface UsersListProps {
  users: AdminUser[];
  metricsBusy: boolean;
  onSelect: (user: AdminUser) => void;
  onToggleMetrics: (user: AdminUser) => void;
  /** Opens the deletion of an account; without it the list offers no delete. */
  onDelete?: (user: AdminUser) => void;
}

const HEAD = "px-3 py-2 text-left text-xs font-medium";
const stop = (event: MouseEvent) => event.stopPropagation();

export function UsersTable({ users, metricsBusy, onSelect, onToggleMetrics, onDelete }: UsersListProps) {
  return (
    <AdminCard className="overflow-x-auto p-0">
      <table className="w-full text-sm">
        <thead style={{ color: "var(--text-ter)" }}>
          <tr>
            <th className={HEAD} style={{ minWidth: 220 }}>
              User
            </th>
            <th className={HEAD}>Projects</th>
            <th className={HEAD}>Collabs</th>
            <th className={HEAD}>PDFs</th>
            <th className={HEAD}>Last login</th>
            <th className={HEAD}>Last seen</th>
            <th className={HEAD} style={{ width: 230 }}>
              Metrics
            </th>
            {onDelete && <th className={HEAD} aria-label="Delete" />}
          </tr>
        </thead>
        <tbody>
          {users.map((user) => (
            <tr
              key={user.id}
              className="cursor-pointer border-t hover:bg-[var(--bg-hover)]"
              style={{ borderColor: "var(--border-sub)" }}
              onClick={() => onSelect(user)}
            >
              <td className="px-3 py-2">
                <UserIdentity
                  id={user.id}
                  displayName={user.display_name}
                  email={user.email}
                  avatarUrl={user.avatar_url}
                  emailId={`admin-user-email-${user.id}`}
                />
              </td>
              <td className="px-3 py-2">{user.usage?.projects_count ?? 0}</td>
              <td className="px-3 py-2">{user.usage?.collaborators_count ?? 0}</td>
              <td className="px-3 py-2">{user.usage?.pdf_exports_count ?? 0}</td>
              <td className="px-3 py-2">
                <TimestampCell value={user.last_sign_in_at} neverLabel="Never signed in" />
              </td>
              <td className="px-3 py-2">
                <TimestampCell value={user.last_seen_at} neverLabel="Never" />
              </td>
              <td className="px-3 py-2" onClick={stop}>
                <MetricsCell user={user} busy={metricsBusy} onToggle={onToggleMetrics} />
              </td>
              {onDelete && (
                <td className="px-3 py-2" onClick={stop}>
                  <LabeledTooltip label="Permanently erase this account and everything it owns">
                    <Button
                      id={`admin-user-delete-${user.id}`}
                      variant="destructive"
                      size="sm"
                      aria-labelledby={`admin-user-delete-${user.id} admin-user-email-${user.id}`}
                      onClick={() => onDelete(user)}
                    >
                      Delete
                    </Button>
                  </LabeledTooltip>
                </td>
              )}
            </tr>
          ))}
        </tbody>
      </table>
    </AdminCard>
  );
}
