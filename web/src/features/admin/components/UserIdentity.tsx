// An account as the console lists it: avatar, name (or "Unnamed") and e-mail (or "No email").
import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { nameOrFallback } from "@/features/account/identity/model/names";

export interface UserIdentityProps {
  id: string;
  displayName: string | null | undefined;
  email: string | null | undefined;
  avatarUrl: string | null | undefined;
  size?: number;
  emailId?: string;
}

export function UserIdentity({ id, displayName, email, avatarUrl, size = 28, emailId }: UserIdentityProps) {
  const name = nameOrFallback(displayName, "Unnamed");
  return (
    <div className="flex min-w-0 items-center gap-2">
      <Avatar id={id} name={name} avatarUrl={avatarUrl ?? null} size={size} />
      <div className="min-w-0">
        <p className="truncate text-sm font-medium" style={{ color: "var(--text-pri)" }}>
          {name}
        </p>
        <p id={emailId} className="truncate text-xs" style={{ color: "var(--text-sec)" }}>
          {email || "No email"}
        </p>
      </div>
    </div>
  );
}
