// A view switch in the top bar: the chosen view on a button, the others in a popover.
import { useMemo, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { MenuSwitcher } from "@/components/primitives/ViewSwitcher/MenuSwitcher";
import type { ViewModeItem } from "../../model/shellDemo";

export function ViewModeMenu({ label, items, initial }: { label: string; items: readonly ViewModeItem[]; initial: string }) {
  const [value, setValue] = useState(initial);
  const views = useMemo(
    () => items.map((item) => ({ value: item.value, label: item.label, icon: <Icon name={item.icon} size="sm" /> })),
    [items],
  );
  return <MenuSwitcher items={views} value={value} onValueChange={setValue} aria-label={label} />;
}
