// The Overview's newest accounts; a row opens that account on the users page.
import type { KeyboardEvent } from "react";
import { useNavigate } from "react-router-dom";

import { Bar } from "@/components/primitives/skeletons/Skeleton";
import { adminPath } from "../model/adminTabs";
import type { RecentSignup } from "../model/overview";
import { AdminCard } from "./AdminCard";
import { RelativeTime } from "./RelativeTime";
import { TimestampCell } from "./TimestampCell";
import { UserIdentity } from "./UserIdentity";

const HEAD = "px-2 py-1.5 text-left text-xs font-medium";

export function NewestSignupsCard({ rows, loading }: { rows: RecentSignup[] | undefined; loading: boolean }) {
  const navigate = useNavigate();
  const open = (id: string) => navigate(adminPath("users", { user: id }));
  const onKey = (event: KeyboardEvent, id: string) => {
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      open(id);
    }
  };
  return (
    <AdminCard className="flex flex-col gap-3 lg:col-span-2">
      <div className="flex items-baseline justify-between">
        <h2 className="text-sm font-semibold" style={{ color: "var(--text-pri)" }}>
          Newest signups
        </h2>
        <span className="text-xs" style={{ color: "var(--text-ter)" }}>
          Last 8
        </span>
      </div>
      {loading ? (
        <div className="flex flex-col gap-2">
          {[0, 1, 2].map((row) => (
            <Bar key={row} height={48} width="100%" />
          ))}
        </div>
      ) : !rows || rows.length === 0 ? (
        <p className="text-sm" style={{ color: "var(--text-sec)" }}>
          No signups in this range yet.
        </p>
      ) : (
        <table className="w-full text-sm">
          <thead style={{ color: "var(--text-ter)" }}>
            <tr>
              <th className={HEAD}>User</th>
              <th className={HEAD}>Joined</th>
              <th className={HEAD}>Last login</th>
              <th className={HEAD}>Last seen</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <tr
                key={row.id}
                role="button"
                tabIndex={0}
                className="cursor-pointer hover:bg-[var(--bg-hover)]"
                onClick={() => open(row.id)}
                onKeyDown={(event) => onKey(event, row.id)}
              >
                <td className="px-2 py-2">
                  <UserIdentity id={row.id} displayName={row.display_name} email={row.email} avatarUrl={row.avatar_url} />
                </td>
                <td className="px-2 py-2">
                  <RelativeTime value={row.created_at} />
                </td>
                <td className="px-2 py-2">
                  <TimestampCell value={row.last_sign_in_at} neverLabel="Never signed in" />
                </td>
                <td className="px-2 py-2">
                  <TimestampCell value={row.last_seen_at} neverLabel="Never" />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </AdminCard>
  );
}
