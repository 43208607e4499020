// The account menu in the sidebar's footer: settings pages, customising the sidebar, the
// appearance switches, the admin console for administrators and signing out.
import { useLocation, useNavigate } from "react-router-dom";

import { Avatar } from "@/components/primitives/Avatar/Avatar";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { Icon } from "@/components/icons/Icon";
import { useAccountLabel } from "@/features/account/identity/data/useProfileIdentity";
import { useAuth } from "@/lib/auth/AuthProvider";
import { useTourValidationCallback } from "@/features/collaboration/tour/components/GuidedTour";
import { useIsAppAdmin } from "@/lib/access/useIsAppAdmin";
import { AppearanceSwitchers } from "./AppearanceSwitchers";

export function UserMenu({ collapsed, onCustomize }: { collapsed: boolean; onCustomize: () => void }) {
  const { user, signOut } = useAuth();
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const { isAdmin } = useIsAppAdmin();
  // The profile's name and picture, as everywhere else: the account's sign-up metadata does not
  // follow the name chosen during onboarding or in settings.
  const { name, avatarUrl } = useAccountLabel();
  const open = (to: string) => navigate(to, { state: { from: pathname } });
  const reportOpened = useTourValidationCallback("userMenuOpened");
  return (
    <DropdownMenu onOpenChange={(opened) => opened && reportOpened()}>
      <DropdownMenuTrigger asChild>
        <button
          type="button"
          aria-label="User menu"
          data-tour="user-menu"
          title={name}
          className="flex w-full items-center text-left"
          style={{ gap: 8, padding: 4, borderRadius: 8, color: "var(--text-pri)" }}
        >
          <Avatar id={user?.id ?? "account"} name={name} avatarUrl={avatarUrl} size={32} />
          <span className="truncate" style={{ flex: 1, fontSize: 14, opacity: collapsed ? 0 : 1, transition: "opacity 200ms ease-in-out" }}>
            {name}
          </span>
          {collapsed ? null : <Icon name="more-horizontal" />}
        </button>
      </DropdownMenuTrigger>
      <DropdownMenuContent side={collapsed ? "right" : "top"} align="start" style={{ minWidth: 180 }}>
        <DropdownMenuItem onSelect={() => open("/settings?tab=profile")}>Profile</DropdownMenuItem>
        <DropdownMenuItem onSelect={() => open("/settings?tab=personalisation")}>Personalisation</DropdownMenuItem>
        <DropdownMenuItem onSelect={() => open("/settings")}>Settings</DropdownMenuItem>
        <DropdownMenuItem onSelect={onCustomize}>Customize sidebar</DropdownMenuItem>
        <DropdownMenuSeparator />
        <div style={{ padding: "4px 8px" }}>
          <AppearanceSwitchers />
        </div>
        {isAdmin ? (
          <>
            <DropdownMenuSeparator />
            <DropdownMenuItem onSelect={() => navigate("/_cx-panel")}>Admin Console</DropdownMenuItem>
          </>
        ) : null}
        <DropdownMenuSeparator />
        <DropdownMenuItem destructive onSelect={() => void signOut()}>
          Log out
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
