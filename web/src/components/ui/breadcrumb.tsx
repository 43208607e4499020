// The classic breadcrumb: an ordered trail of links ending in the current page.
import * as Slot from "radix-ui/slot";
import type { ComponentProps, ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { Icon } from "../icons/Icon";

export function Breadcrumb(props: ComponentProps<"nav">) {
  return <nav aria-label="breadcrumb" {...props} />;
}
Breadcrumb.displayName = "Breadcrumb";

export function BreadcrumbList({ className, ...props }: ComponentProps<"ol">) {
  return (
    <ol className={cn("flex flex-wrap items-center gap-1.5 break-words text-sm text-muted-foreground sm:gap-2.5", className)} {...props} />
  );
}
BreadcrumbList.displayName = "BreadcrumbList";

export function BreadcrumbItem({ className, ...props }: ComponentProps<"li">) {
  return <li className={cn("inline-flex items-center gap-1.5", className)} {...props} />;
}
BreadcrumbItem.displayName = "BreadcrumbItem";

export function BreadcrumbLink({ asChild, className, ...props }: ComponentProps<"a"> & { asChild?: boolean }) {
  const Element = asChild ? Slot.Root : "a";
  return <Element className={cn("transition-colors hover:text-foreground", className)} {...props} />;
}
BreadcrumbLink.displayName = "BreadcrumbLink";

export function BreadcrumbPage({ className, ...props }: ComponentProps<"span">) {
  return <span role="link" aria-disabled="true" aria-current="page" className={cn("font-normal text-foreground", className)} {...props} />;
}
BreadcrumbPage.displayName = "BreadcrumbPage";

export function BreadcrumbSeparator({ children, className, ...props }: ComponentProps<"li"> & { children?: ReactNode }) {
  return (
    <li role="presentation" aria-hidden="true" className={cn("[&>svg]:size-3.5 [&_span]:size-3.5", className)} {...props}>
      {children ?? <Icon name="chevron-right" size="sm" />}
    </li>
  );
}
BreadcrumbSeparator.displayName = "BreadcrumbSeparator";
