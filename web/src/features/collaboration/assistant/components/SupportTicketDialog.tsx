// A support ticket from the signed-in user: the reason and the message; the address shown is the
// account's, which the server takes from the session.
import { useEffect, useState } from "react";

import { Button } from "@/components/primitives/Button/Button";
import { Input } from "@/components/primitives/Input/Input";
import { Modal } from "@/components/primitives/Modal";
import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { sendSupportTicket, type SupportReason } from "../data/helpFunctions";

const REASONS: { value: SupportReason; label: string }[] = [
  { value: "bug", label: "Bug Report" },
  { value: "feature", label: "Feature Request" },
  { value: "billing", label: "Billing" },
  { value: "general", label: "General Inquiry" },
];

const projectIdOf = (path: string) => /\/project\/([^/?#]+)/.exec(path)?.[1] ?? null;

export interface SupportTicketDialogProps {
  open: boolean;
  onClose: () => void;
  initialMessage?: string;
  initialReason?: SupportReason;
}

export function SupportTicketDialog({ open, onClose, initialMessage = "", initialReason = "general" }: SupportTicketDialogProps) {
  const { user } = useAuth();
  const [reason, setReason] = useState<SupportReason>(initialReason);
  const [message, setMessage] = useState(initialMessage);
  const [sending, setSending] = useState(false);
  useEffect(() => {
    if (!open) return;
    setReason(initialReason);
    setMessage(initialMessage);
  }, [open, initialMessage, initialReason]);

  const submit = async () => {
    if (!user || message.trim() === "" || sending) return;
    setSending(true);
    try {
      const path = window.location.pathname;
      const { emailSent } = await sendSupportTicket({ reason, message, projectId: projectIdOf(path), currentPath: path });
      toast({
        title: emailSent
          ? "Ticket sent. We'll get back to you soon."
          : "Ticket received, but the email notification couldn't be sent. We'll still see it.",
      });
      setMessage("");
      setReason("general");
      onClose();
    } catch {
      toast({ title: "Failed to send ticket. Please try again.", variant: "destructive" });
    } finally {
      setSending(false);
    }
  };

  return (
    <Modal open={open} onOpenChange={(next) => (next ? undefined : onClose())}>
      <Modal.Content
        size="sm"
        title="Contact support"
        footer={
          <Button onClick={() => void submit()} disabled={message.trim() === "" || sending || !user}>
            {sending ? "Sending..." : "Submit Ticket"}
          </Button>
        }
      >
        <div style={{ display: "flex", flexDirection: "column", gap: 12 }}>
          <Input label="Email" type="email" value={user?.email ?? ""} readOnly onChange={() => undefined} />
          <label style={{ display: "flex", flexDirection: "column", gap: 4, fontSize: 13 }}>
            Reason
            <select value={reason} onChange={(event) => setReason(event.target.value as SupportReason)}>
              {REASONS.map((option) => (
                <option key={option.value} value={option.value}>
                  {option.label}
                </option>
              ))}
            </select>
          </label>
          <label style={{ display: "flex", flexDirection: "column", gap: 4, fontSize: 13 }}>
            Message
            <textarea
              rows={4}
              placeholder="Describe your issue or request..."
              value={message}
              onChange={(event) => setMessage(event.target.value)}
            />
          </label>
        </div>
      </Modal.Content>
    </Modal>
  );
}
