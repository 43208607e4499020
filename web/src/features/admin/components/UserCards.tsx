// The users list below 768 px: one card per account; tapping it opens the account.
import type { AdminUser } from "../model/users";
import { AdminCard } from "./AdminCard";
import { ExclusionBadges } from "./MetricsCell";
import { TimestampCell } from "./TimestampCell";
import { UserIdentity } from "./UserIdentity";

export function UserCards({ users, onSelect }: { users: AdminUser[]; onSelect: (user: AdminUser) => void }) {
  return (
    <div className="flex flex-col gap-2">
      {users.map((user) => {
        const projects = user.usage?.projects_count ?? 0;
        return (
          <button key={user.id} type="button" className="text-left" onClick={() => onSelect(user)}>
            <AdminCard className="flex flex-col gap-2">
              <div className="flex items-center justify-between gap-2">
                <UserIdentity id={user.id} displayName={user.display_name} email={user.email} avatarUrl={user.avatar_url} size={36} />
                <div className="flex gap-1">
                  <ExclusionBadges user={user} showCounted={false} />
                </div>
              </div>
              <div className="flex flex-wrap gap-3 text-xs" style={{ color: "var(--text-sec)" }}>
                <span>
                  {projects} {projects === 1 ? "project" : "projects"}
                </span>
                <span>
                  Login <TimestampCell value={user.last_sign_in_at} neverLabel="never" />
                </span>
                <span>
                  Seen <TimestampCell value={user.last_seen_at} neverLabel="never" />
                </span>
              </div>
            </AdminCard>
          </button>
        );
      })}
    </div>
  );
}
