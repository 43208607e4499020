// The tracked e-mails of one account; a row opens its delivery events.
import Mail from "lucide-react/icons/mail";
import { useState } from "react";

import { Badge } from "@/components/primitives/Badge/Badge";
import { useUserEmails } from "../data/useEmails";
import { emailStatusBadge, kindText, type TrackedEmail } from "../model/emails";
import { AdminCard } from "./AdminCard";
import { CardHeading } from "./CardHeading";
import { EmailEventsDrawer } from "./EmailEventsDrawer";
import { RelativeTime } from "./RelativeTime";
import { AdminSpinner } from "./AdminSpinner";

const HEAD = "px-2 py-1.5 text-left text-xs font-medium";

function EmailRow({ email, onOpen }: { email: TrackedEmail; onOpen: () => void }) {
  const status = emailStatusBadge(email);
  return (
    <tr className="cursor-pointer border-t hover:bg-[var(--bg-hover)]" style={{ borderColor: "var(--border-sub)" }} onClick={onOpen}>
      <td className="px-2 py-2">
        <RelativeTime value={email.sent_at} />
      </td>
      <td className="px-2 py-2 capitalize">{kindText(email.kind)}</td>
      <td className="max-w-[240px] truncate px-2 py-2" style={{ color: "var(--text-sec)" }}>
        {email.subject}
      </td>
      <td className="px-2 py-2">
        <Badge tone={status.tone} solid={status.solid}>
          {status.label}
        </Badge>
      </td>
      <td className="px-2 py-2 text-right">{email.open_count}</td>
      <td className="px-2 py-2 text-right">{email.click_count}</td>
    </tr>
  );
}

export function UserEmailsCard({ userId }: { userId: string }) {
  const emails = useUserEmails(userId);
  const [chosen, setChosen] = useState<TrackedEmail | null>(null);
  const rows = emails.data ?? [];
  return (
    <AdminCard className="flex flex-col gap-3">
      <CardHeading icon={<Mail size={14} />}>Emails</CardHeading>
      {emails.isPending ? (
        <AdminSpinner className="h-5 w-5" labelled />
      ) : rows.length === 0 ? (
        <p className="text-sm" style={{ color: "var(--text-sec)" }}>
          No tracked emails yet. New sends will appear here as they&apos;re triggered.
        </p>
      ) : (
        <div className="overflow-x-auto">
          <table className="w-full text-sm">
            <thead style={{ color: "var(--text-ter)" }}>
              <tr>
                <th className={HEAD}>Sent</th>
                <th className={HEAD}>Kind</th>
                <th className={HEAD}>Subject</th>
                <th className={HEAD}>Status</th>
                <th className={`${HEAD} text-right`}>Opens</th>
                <th className={`${HEAD} text-right`}>Clicks</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((email) => (
                <EmailRow key={email.id} email={email} onOpen={() => setChosen(email)} />
              ))}
            </tbody>
          </table>
        </div>
      )}
      <EmailEventsDrawer email={chosen} onClose={() => setChosen(null)} />
    </AdminCard>
  );
}
