// The members panel's invite row for administrators: who to invite and as what.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { INVITE_ROLES, ROLE_LABELS, type InviteRole } from "../model/avatarMember";

export function InviteRow({ onInvite }: { onInvite?: (text: string, role: InviteRole) => void }) {
  const [text, setText] = useState("");
  const [role, setRole] = useState<InviteRole>("editor");
  const blank = text.trim() === "";
  const send = () => {
    if (blank) return;
    onInvite?.(text.trim(), role);
    setText("");
    setRole("editor");
  };
  return (
    <div className="flex items-center" style={{ gap: 8 }}>
      <input
        aria-label="Search by username or email"
        placeholder="Search by username or email…"
        // Addresses typed here never reach a session recording.
        className="ph-no-capture min-w-0 flex-1"
        data-rk-mask="true"
        value={text}
        onChange={(event) => setText(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter") send();
        }}
        style={{
          height: 32,
          padding: "0 8px",
          borderRadius: "var(--radius-md)",
          border: "1px solid var(--border-sub)",
          background: "var(--bg-elevated)",
          color: "var(--text-pri)",
        }}
      />
      <select
        aria-label="Invite role"
        value={role}
        onChange={(event) => setRole(event.target.value as InviteRole)}
        style={{
          height: 32,
          padding: "0 6px",
          borderRadius: "var(--radius-md)",
          border: "1px solid var(--border-sub)",
          background: "var(--bg-elevated)",
          color: "var(--text-pri)",
        }}
      >
        {INVITE_ROLES.map((value) => (
          <option key={value} value={value}>
            {ROLE_LABELS[value]}
          </option>
        ))}
      </select>
      <Button variant="primary" size="sm" disabled={blank} onClick={send}>
        Send Invite
      </Button>
    </div>
  );
}
