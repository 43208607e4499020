// The classic collapsible region: the primitive library's own parts.
import * as CollapsiblePrimitive from "radix-ui/collapsible";

export const Collapsible = CollapsiblePrimitive.Root;
export const CollapsibleTrigger = CollapsiblePrimitive.CollapsibleTrigger;
export const CollapsibleContent = CollapsiblePrimitive.CollapsibleContent;
