// "Current password": the change form with the current, new and repeated password.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { AuthRow } from "./AuthRow";
import { changePassword } from "../data/changePassword";

export function PasswordRow() {
  const { user } = useAuth();
  const [editing, setEditing] = useState(false);
  const [current, setCurrent] = useState("");
  const [next, setNext] = useState("");
  const [confirm, setConfirm] = useState("");
  const [busy, setBusy] = useState(false);

  const close = () => {
    setEditing(false);
    setCurrent("");
    setNext("");
    setConfirm("");
  };

  const save = async () => {
    setBusy(true);
    try {
      const result = await changePassword({ current, next, confirm, email: user?.email });
      toast({ title: result.message, variant: result.ok ? "default" : "destructive" });
      if (result.ok) close();
    } finally {
      setBusy(false);
    }
  };

  return (
    <AuthRow label="Current password" value="••••••••" actionLabel="Change" editing={editing} onEdit={() => setEditing(true)}>
      <Input
        aria-label="Current password"
        type="password"
        placeholder="Current password"
        autoComplete="current-password"
        autoFocus
        value={current}
        onChange={(event) => setCurrent(event.target.value)}
      />
      <Input
        aria-label="New password"
        type="password"
        placeholder="New password (8+ chars, upper, lower, number)"
        autoComplete="new-password"
        value={next}
        onChange={(event) => setNext(event.target.value)}
      />
      <Input
        aria-label="Confirm new password"
        type="password"
        placeholder="Confirm new password"
        autoComplete="new-password"
        value={confirm}
        onChange={(event) => setConfirm(event.target.value)}
      />
      <div className="flex" style={{ gap: 8 }}>
        <Button onClick={() => void save()} disabled={busy || current === "" || next === "" || confirm === ""}>
          {busy ? "Updating..." : "Save"}
        </Button>
        <Button variant="secondary" onClick={close} disabled={busy}>
          Cancel
        </Button>
      </div>
    </AuthRow>
  );
}
