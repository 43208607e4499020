// The layouts page's share menu: a dropdown of share actions behind a share button.
import { Icon } from "@/components/icons/Icon";
import { Button, type ButtonSize, type ButtonVariant } from "@/components/primitives/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";

export interface ShareMenuItem {
  label: string;
  icon: string;
  onSelect: () => void;
  destructive?: boolean;
  disabled?: boolean;
}

const noop = () => {};

export const SHARE_ITEMS: readonly ShareMenuItem[] = [
  { label: "Copy link", icon: "link", onSelect: noop },
  { label: "Send via email", icon: "mail", onSelect: noop },
  { label: "Export as PDF", icon: "file-text", onSelect: noop },
  { label: "Manage access", icon: "users", onSelect: noop },
];

export function ShareMenu({
  items = SHARE_ITEMS,
  buttonLabel = "Share",
  buttonVariant = "ghost",
  buttonSize = "sm",
  align = "end",
}: {
  items?: readonly ShareMenuItem[];
  buttonLabel?: string;
  buttonVariant?: ButtonVariant;
  buttonSize?: ButtonSize;
  align?: "start" | "center" | "end";
}) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <Button variant={buttonVariant} size={buttonSize} leadingIcon={<Icon name="share-2" size="sm" />}>
          {buttonLabel}
        </Button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align={align} sideOffset={6}>
        {items.map((item) => (
          <DropdownMenuItem
            key={item.label}
            destructive={item.destructive}
            disabled={item.disabled}
            onSelect={item.onSelect}
            style={{ gap: 8 }}
          >
            <Icon name={item.icon} size="sm" />
            {item.label}
          </DropdownMenuItem>
        ))}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
