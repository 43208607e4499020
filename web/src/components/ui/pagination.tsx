// The classic page navigation: numbered links in the classic button look, with previous and next.
import type { ComponentProps } from "react";

import { cn } from "@/lib/util/cn";
import { Icon } from "../icons/Icon";
import { buttonVariants, type ButtonSize } from "./button-variants";

export function Pagination({ className, ...props }: ComponentProps<"nav">) {
  return <nav role="navigation" aria-label="pagination" className={cn("mx-auto flex w-full justify-center", className)} {...props} />;
}
Pagination.displayName = "Pagination";

export function PaginationContent({ className, ...props }: ComponentProps<"ul">) {
  return <ul className={cn("flex flex-row items-center gap-1", className)} {...props} />;
}
PaginationContent.displayName = "PaginationContent";

export function PaginationItem(props: ComponentProps<"li">) {
  return <li {...props} />;
}
PaginationItem.displayName = "PaginationItem";

export type PaginationLinkProps = ComponentProps<"a"> & { isActive?: boolean; size?: ButtonSize };

export function PaginationLink({ isActive, size = "icon", className, ...props }: PaginationLinkProps) {
  return (
    <a
      aria-current={isActive ? "page" : undefined}
      className={buttonVariants({ variant: isActive ? "outline" : "ghost", size, className })}
      {...props}
    />
  );
}
PaginationLink.displayName = "PaginationLink";

export function PaginationPrevious({ className, ...props }: ComponentProps<typeof PaginationLink>) {
  return (
    <PaginationLink aria-label="Go to previous page" size="default" className={cn("gap-1 pl-2.5", className)} {...props}>
      <Icon name="chevron-left" size="md" />
      <span>Previous</span>
    </PaginationLink>
  );
}
PaginationPrevious.displayName = "PaginationPrevious";

export function PaginationNext({ className, ...props }: ComponentProps<typeof PaginationLink>) {
  return (
    <PaginationLink aria-label="Go to next page" size="default" className={cn("gap-1 pr-2.5", className)} {...props}>
      <span>Next</span>
      <Icon name="chevron-right" size="md" />
    </PaginationLink>
  );
}
PaginationNext.displayName = "PaginationNext";
