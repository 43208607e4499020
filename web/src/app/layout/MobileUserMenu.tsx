// The account menu of the phone header: who is signed in, the appearance switches, the settings
// page and signing out. Presses tick lightly, switcher changes give a selection tick.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { useAuth } from "@/lib/auth/AuthProvider";
import { triggerHaptic } from "@/lib/native/haptics";
import { AppearanceSwitchers } from "./AppearanceSwitchers";
import { GlassIconButton } from "@/components/frame/GlassIconButton";

export interface MobileUserMenuProps {
  userId: string;
  name: string;
  email: string;
  avatarUrl?: string | null;
}

const Divider = () => <div aria-hidden style={{ height: 1, background: "var(--border-sub)", margin: "6px 0" }} />;

function MenuRow({ label, destructive = false, onPress }: { label: string; destructive?: boolean; onPress: () => void }) {
  return (
    <button
      type="button"
      onClick={onPress}
      className="flex w-full items-center text-left hover:bg-[var(--bg-hover)]"
      style={{
        height: 40,
        padding: "0 10px",
        borderRadius: 8,
        fontSize: 14,
        color: destructive ? "var(--text-destructive)" : "var(--text-pri)",
      }}
    >
      {label}
    </button>
  );
}

export function MobileUserMenu({ userId, name, email, avatarUrl }: MobileUserMenuProps) {
  const [open, setOpen] = useState(false);
  const navigate = useNavigate();
  const { signOut } = useAuth();
  const choose = (action: () => void) => () => {
    triggerHaptic("light");
    setOpen(false);
    action();
  };
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <GlassIconButton label="Account and appearance" variant="plain" onClick={() => triggerHaptic("light")}>
          <Avatar id={userId} name={name} avatarUrl={avatarUrl} size={40} />
        </GlassIconButton>
      </PopoverTrigger>
      <PopoverContent side="bottom" align="end" aria-label="Account and appearance" style={{ width: 268, minWidth: 268 }}>
        <div className="flex items-center" style={{ gap: 10, padding: "4px 4px 6px" }}>
          <Avatar id={userId} name={name} avatarUrl={avatarUrl} size={36} />
          <div className="min-w-0">
            <div className="truncate" style={{ fontSize: 14, fontWeight: 600 }}>
              {name}
            </div>
            <div className="truncate" style={{ fontSize: 12, color: "var(--text-sec)" }}>
              {email}
            </div>
          </div>
        </div>
        <Divider />
        <section aria-label="Appearance" style={{ padding: "4px" }}>
          <h2 style={{ fontSize: 11, fontWeight: 600, textTransform: "uppercase", color: "var(--text-ter)", margin: "0 0 6px" }}>
            Appearance
          </h2>
          <AppearanceSwitchers onChange={() => triggerHaptic("selection")} />
        </section>
        <Divider />
        <MenuRow label="Settings" onPress={choose(() => navigate("/settings"))} />
        <MenuRow label="Log out" destructive onPress={choose(() => void signOut())} />
      </PopoverContent>
    </Popover>
  );
}
