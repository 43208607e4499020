// "Email": the account's address and its change, which the backend confirms from the new mailbox.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { AuthRow } from "./AuthRow";

export function EmailRow() {
  const { user } = useAuth();
  const [editing, setEditing] = useState(false);
  const [address, setAddress] = useState("");
  const [busy, setBusy] = useState(false);

  const save = async () => {
    setBusy(true);
    try {
      const { error } = await supabase.auth.updateUser({ email: address.trim() });
      if (error) {
        toast({ title: error.message, variant: "destructive" });
        return;
      }
      toast({ title: "Confirmation email sent to your new address" });
      setAddress("");
      setEditing(false);
    } finally {
      setBusy(false);
    }
  };

  return (
    <AuthRow label="Email" value={user?.email ?? ""} actionLabel="Edit" editing={editing} onEdit={() => setEditing(true)}>
      <Input
        aria-label="New email"
        type="email"
        placeholder="name@example.com"
        autoFocus
        value={address}
        onChange={(event) => setAddress(event.target.value)}
      />
      <div className="flex" style={{ gap: 8 }}>
        <Button onClick={() => void save()} disabled={busy || address.trim() === ""}>
          {busy ? "Sending..." : "Save"}
        </Button>
        <Button variant="secondary" onClick={() => setEditing(false)} disabled={busy}>
          Cancel
        </Button>
      </div>
    </AuthRow>
  );
}
