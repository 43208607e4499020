// "Username": the handle shown, or edited with a live availability check, suggestions when the
// handle is taken, and the claim.
import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { Input } from "@/components/primitives/Input";
import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { invalidateIdentityQueries } from "@/features/account/identity/data/invalidateIdentityQueries";
import { profileKey } from "@/features/account/identity/model/profile";
import {
  USERNAME_MAX_LENGTH,
  USERNAME_PATTERN,
  sanitizeUsernameInput,
  suggestUsernames,
  type UsernameStatus,
} from "@/features/account/identity/data/username";
import { useUsernameCheck } from "@/features/account/signup/data/useUsernameCheck";
import { SettingsPanel } from "../../components/SettingsBlocks";
import { messageOf } from "../../model/errorMessage";
import { ProfileWriteError, saveUsername } from "../data/profileWrites";

const STATUS_TEXT: Readonly<Record<Exclude<UsernameStatus, "idle">, string>> = {
  checking: "Checking...",
  available: "Username available",
  taken: "Username taken",
  invalid: "At least 3 characters, lowercase letters, numbers and underscores only",
  owned: "Your current handle",
};

const TAKEN_TEXT = "This username is already taken";

function StatusLine({ status }: { status: UsernameStatus }) {
  const colour =
    status === "taken" || status === "invalid"
      ? "var(--danger)"
      : status === "available"
        ? "var(--success, var(--text-pri))"
        : "var(--text-sec)";
  return (
    <p
      id="username-availability"
      aria-live="polite"
      className="flex items-center"
      style={{ gap: 4, minHeight: 18, fontSize: 12, color: colour }}
    >
      {status === "available" ? <Icon name="check" size="sm" /> : null}
      {status === "idle" ? null : STATUS_TEXT[status]}
    </p>
  );
}

// Suggestions for a taken handle, dropped as soon as the value or its status moves on.
function useSuggestions(value: string, status: UsernameStatus): string[] {
  const [found, setFound] = useState<{ for: string; names: string[] }>({ for: "", names: [] });
  useEffect(() => {
    if (status !== "taken") return;
    let current = true;
    suggestUsernames(value, 3).then(
      (names) => current && setFound({ for: value, names }),
      () => undefined,
    );
    return () => {
      current = false;
    };
  }, [value, status]);
  return status === "taken" && found.for === value ? found.names : [];
}

export function UsernameCard({ storedUsername }: { storedUsername: string | null }) {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const [editing, setEditing] = useState(false);
  const [value, setValue] = useState(storedUsername ?? "");
  const [saving, setSaving] = useState(false);
  const { status, check, settle } = useUsernameCheck(storedUsername);
  const trimmed = value.trim().toLowerCase();
  const suggestions = useSuggestions(trimmed, status);

  const type = (text: string) => {
    const next = sanitizeUsernameInput(text);
    setValue(next);
    check(next);
  };

  const stopEditing = () => {
    setEditing(false);
    setValue(storedUsername ?? "");
    settle("idle");
  };

  const claim = async () => {
    if (!userId || (status !== "available" && status !== "owned")) return;
    if (trimmed === "") {
      toast({ title: "Username cannot be empty", variant: "destructive" });
      return;
    }
    if (trimmed !== storedUsername && !USERNAME_PATTERN.test(trimmed)) {
      settle("invalid");
      return;
    }
    setSaving(true);
    try {
      await saveUsername(userId, trimmed);
      await queryClient.invalidateQueries({ queryKey: profileKey(userId) });
      void invalidateIdentityQueries(queryClient);
      setEditing(false);
      settle("idle");
      toast({ title: "Username claimed" });
    } catch (error) {
      // 23505: another account took the handle between the check and the claim.
      if (error instanceof ProfileWriteError && error.code === "23505") {
        settle("taken");
        toast({ title: TAKEN_TEXT, variant: "destructive" });
      } else {
        toast({ title: messageOf(error, "Could not claim the username"), variant: "destructive" });
      }
    } finally {
      setSaving(false);
    }
  };

  return (
    <SettingsPanel title="Username" tip="A unique handle collaborators can find you by, so you do not have to share your email.">
      {editing ? (
        <div className="flex flex-col" style={{ gap: 8 }}>
          <div className="flex items-center" style={{ gap: 6 }}>
            <span aria-hidden style={{ color: "var(--text-sec)" }}>
              @
            </span>
            <Input
              aria-label="Username"
              aria-describedby="username-availability"
              placeholder="your_username"
              maxLength={USERNAME_MAX_LENGTH}
              autoFocus
              autoComplete="off"
              spellCheck={false}
              value={value}
              onChange={(event) => type(event.target.value)}
              containerStyle={{ flex: 1 }}
            />
          </div>
          <StatusLine status={status} />
          {suggestions.length > 0 ? (
            <div className="flex flex-wrap items-center" style={{ gap: 6, fontSize: 12, color: "var(--text-sec)" }}>
              Try
              {suggestions.map((name) => (
                <Button key={name} variant="secondary" size="sm" onClick={() => type(name)}>
                  @{name}
                </Button>
              ))}
            </div>
          ) : null}
          <div className="flex" style={{ gap: 8 }}>
            <Button onClick={() => void claim()} disabled={saving || (status !== "available" && status !== "owned")}>
              {saving ? "Saving..." : "Claim username"}
            </Button>
            <Button variant="secondary" onClick={stopEditing} disabled={saving}>
              Cancel
            </Button>
          </div>
        </div>
      ) : (
        <div className="flex items-center" style={{ gap: 8 }}>
          <span
            data-testid="profile-username"
            style={{ flex: 1, fontSize: 14, color: storedUsername ? "var(--text-pri)" : "var(--text-sec)" }}
          >
            {storedUsername ? `@${storedUsername}` : "No username set"}
          </span>
          <Button
            variant="ghost"
            size="sm"
            aria-label="Edit username"
            onClick={() => {
              setValue(storedUsername ?? "");
              check(storedUsername ?? "");
              setEditing(true);
            }}
          >
            <Icon name="pencil" size="sm" />
          </Button>
        </div>
      )}
    </SettingsPanel>
  );
}
