// One tracked e-mail's send and its delivery events, beside the user detail.
import { capitalised } from "@/lib/util/capitalised";
import { format } from "date-fns";

import { Drawer } from "@/components/primitives/Drawer";
import { EMAIL_DASHBOARD_URL } from "@/lib/deployment/buildSettings";
import { useEmailEvents } from "../data/useEmails";
import { kindText, type EmailEvent, type TrackedEmail } from "../model/emails";
import { AdminSpinner } from "./AdminSpinner";

const when = (value: string | null | undefined) => {
  const date = value ? new Date(value) : null;
  return date && !Number.isNaN(date.getTime()) ? format(date, "PPpp") : "";
};

const eventLabel = (type: string) => capitalised(kindText(type));

function EventTimeline({ events }: { events: EmailEvent[] }) {
  return (
    <ol className="flex flex-col gap-3">
      {events.map((event, index) => (
        <li key={`${event.event_type}-${event.occurred_at}-${index}`} className="flex gap-2">
          <span className="mt-1.5 h-2 w-2 shrink-0 rounded-full" style={{ background: "var(--accent)" }} aria-hidden />
          <div className="min-w-0 text-sm">
            <p style={{ color: "var(--text-pri)" }}>{eventLabel(event.event_type)}</p>
            <p className="text-xs" style={{ color: "var(--text-ter)" }}>
              {when(event.occurred_at)}
            </p>
            {event.click_url && <p className="break-all text-xs">URL: {event.click_url}</p>}
            <details className="mt-1 text-xs">
              <summary>Raw payload</summary>
              <pre className="max-h-48 overflow-auto rounded p-2" style={{ background: "var(--bg-hover)" }}>
                {JSON.stringify(event.raw, null, 2)}
              </pre>
            </details>
          </div>
        </li>
      ))}
    </ol>
  );
}

function Timeline({ resendId }: { resendId: string | null }) {
  const events = useEmailEvents(resendId);
  if (!resendId) {
    return (
      <p className="text-sm" style={{ color: "var(--text-sec)" }}>
        No Resend id was returned for this send (likely a send error). No webhook events to show.
      </p>
    );
  }
  if (events.isPending) return <AdminSpinner className="h-5 w-5" labelled />;
  if (!events.data || events.data.length === 0) {
    return (
      <p className="text-sm" style={{ color: "var(--text-sec)" }}>
        No webhook events received yet. They land within seconds of delivery / opens / clicks once the Resend webhook is wired up.
      </p>
    );
  }
  return <EventTimeline events={events.data} />;
}

export function EmailEventsDrawer({ email, onClose }: { email: TrackedEmail | null; onClose: () => void }) {
  return (
    <Drawer open={email !== null} onOpenChange={(open) => !open && onClose()}>
      <Drawer.Content placement="right" width={448}>
        {email && (
          <>
            <Drawer.Header>
              <Drawer.Title>{email.subject || kindText(email.kind) || "Email"}</Drawer.Title>
              <Drawer.Description>
                {kindText(email.kind)} · sent to {email.to_email}
                <br />
                {when(email.sent_at)}
              </Drawer.Description>
            </Drawer.Header>
            <Drawer.Body>
              <div className="flex flex-col gap-4">
                {email.send_error && (
                  <div className="rounded-md p-3 text-sm" style={{ background: "color-mix(in srgb, var(--danger) 18%, transparent)" }}>
                    <p className="font-medium">Send error</p>
                    <p className="break-all">{email.send_error}</p>
                  </div>
                )}
                <div className="text-sm">
                  <p className="text-xs" style={{ color: "var(--text-ter)" }}>
                    Resend ID
                  </p>
                  <p className="font-mono">{email.resend_email_id ?? "None"}</p>
                </div>
                <div className="flex flex-col gap-2">
                  <div className="flex items-center justify-between">
                    <p className="text-xs" style={{ color: "var(--text-ter)" }}>
                      Event timeline
                    </p>
                    {email.resend_email_id && EMAIL_DASHBOARD_URL && (
                      <a
                        className="text-xs"
                        href={`${EMAIL_DASHBOARD_URL}${encodeURIComponent(email.resend_email_id)}`}
                        target="_blank"
                        rel="noreferrer noopener"
                      >
                        Resend
                      </a>
                    )}
                  </div>
                  <Timeline resendId={email.resend_email_id} />
                </div>
              </div>
            </Drawer.Body>
          </>
        )}
      </Drawer.Content>
    </Drawer>
  );
}
