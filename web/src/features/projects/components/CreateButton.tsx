// A page's primary create action: the chip button with a plus, its label hidden when icon-only.
import { Button, type ButtonProps } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";

export interface CreateButtonProps extends Omit<ButtonProps, "children" | "size"> {
  label: string;
  iconOnly?: boolean;
}

export function CreateButton({ label, iconOnly = false, variant = "primary", "aria-label": ariaLabel, ...rest }: CreateButtonProps) {
  return (
    <Button size="chip" variant={variant} aria-label={ariaLabel ?? label} leadingIcon={<Icon name="plus" size="lg" />} {...rest}>
      {iconOnly ? null : label}
    </Button>
  );
}
