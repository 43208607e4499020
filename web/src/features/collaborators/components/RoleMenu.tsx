// The items of a role menu: the invitable roles, page-by-page access under "Custom", and
// removal where it is offered. Rendered inside a dropdown menu's content.
import {
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuSub,
  DropdownMenuSubContent,
  DropdownMenuSubTrigger,
} from "@/components/primitives/DropdownMenu";
import { Icon } from "@/components/icons/Icon";
import { INVITABLE_PROJECT_ROLES, roleLabel, type PageAccess, type PagePermissions } from "../model/access";
import { PageAccessList } from "./PageAccessList";

const ROLE_ICONS: Record<string, string> = { admin: "shield", editor: "pencil", viewer: "eye" };

export interface RoleMenuProps {
  role: string;
  permissions: PagePermissions | null;
  onChooseRole: (role: string) => void;
  onChoosePageLevel: (key: string, level: PageAccess) => void;
  onRemove?: () => void;
}

export function RoleMenu({ role, permissions, onChooseRole, onChoosePageLevel, onRemove }: RoleMenuProps) {
  return (
    <>
      {INVITABLE_PROJECT_ROLES.map((choice) => (
        <DropdownMenuItem key={choice} onSelect={() => onChooseRole(choice)}>
          <Icon name={choice === role ? "check" : (ROLE_ICONS[choice] ?? "user")} size="sm" />
          {roleLabel(choice)}
        </DropdownMenuItem>
      ))}
      <DropdownMenuSub>
        <DropdownMenuSubTrigger>
          <Icon name="sliders-horizontal" size="sm" />
          Custom
        </DropdownMenuSubTrigger>
        <DropdownMenuSubContent>
          <PageAccessList permissions={permissions} onChange={onChoosePageLevel} />
        </DropdownMenuSubContent>
      </DropdownMenuSub>
      {onRemove ? (
        <>
          <DropdownMenuSeparator />
          <DropdownMenuItem onSelect={onRemove} style={{ color: "var(--danger)" }}>
            <Icon name="user-minus" size="sm" />
            Remove
          </DropdownMenuItem>
        </>
      ) : null}
    </>
  );
}
