// The user detail's activity timestamps.
import { format } from "date-fns";
import Clock from "lucide-react/icons/clock";
import type { ReactNode } from "react";

import { AdminCard } from "./AdminCard";
import { CardHeading } from "./CardHeading";
import { TimestampCell } from "./TimestampCell";

function Labelled({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-0.5">
      <span className="text-xs" style={{ color: "var(--text-ter)" }}>
        {label}
      </span>
      <span className="text-sm">{children}</span>
    </div>
  );
}

function joinedText(createdAt: string | null | undefined): string {
  const date = createdAt ? new Date(createdAt) : null;
  return date && !Number.isNaN(date.getTime()) ? format(date, "MMM d, yyyy") : "None";
}

export function ActivityCard({
  createdAt,
  lastSignInAt,
  lastSeenAt,
}: {
  createdAt: string | null | undefined;
  lastSignInAt: unknown;
  lastSeenAt: unknown;
}) {
  return (
    <AdminCard className="flex flex-col gap-3">
      <CardHeading icon={<Clock size={14} />}>Activity</CardHeading>
      <div className="grid grid-cols-1 gap-3 sm:grid-cols-3">
        <Labelled label="Joined">{joinedText(createdAt)}</Labelled>
        <Labelled label="Last sign in">
          <TimestampCell value={lastSignInAt} neverLabel="Never" />
        </Labelled>
        <Labelled label="Last seen">
          <TimestampCell value={lastSeenAt} neverLabel="Never" />
        </Labelled>
      </div>
    </AdminCard>
  );
}
