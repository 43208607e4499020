// The classic table: plain table elements in the classic look, scrolling sideways when too wide.
import type { ComponentProps } from "react";

import { cn } from "@/lib/util/cn";

export function UiTable({ className, ...props }: ComponentProps<"table">) {
  return (
    <div className="relative w-full overflow-auto">
      <table className={cn("w-full caption-bottom text-sm", className)} {...props} />
    </div>
  );
}
UiTable.displayName = "UiTable";

export function UiTableHeader({ className, ...props }: ComponentProps<"thead">) {
  return <thead className={cn("[&_tr]:border-b", className)} {...props} />;
}
UiTableHeader.displayName = "UiTableHeader";

export function UiTableBody({ className, ...props }: ComponentProps<"tbody">) {
  return <tbody className={cn("[&_tr:last-child]:border-0", className)} {...props} />;
}
UiTableBody.displayName = "UiTableBody";

export function UiTableFooter({ className, ...props }: ComponentProps<"tfoot">) {
  return <tfoot className={cn("border-t bg-muted/50 font-medium [&>tr]:last:border-b-0", className)} {...props} />;
}
UiTableFooter.displayName = "UiTableFooter";

export function UiTableRow({ className, ...props }: ComponentProps<"tr">) {
  return <tr className={cn("border-b transition-colors hover:bg-muted/50 data-[state=selected]:bg-muted", className)} {...props} />;
}
UiTableRow.displayName = "UiTableRow";

export function UiTableHead({ className, ...props }: ComponentProps<"th">) {
  return (
    <th
      className={cn("h-12 px-4 text-left align-middle font-medium text-muted-foreground [&:has([role=checkbox])]:pr-0", className)}
      {...props}
    />
  );
}
UiTableHead.displayName = "UiTableHead";

export function UiTableCell({ className, ...props }: ComponentProps<"td">) {
  return <td className={cn("p-4 align-middle [&:has([role=checkbox])]:pr-0", className)} {...props} />;
}
UiTableCell.displayName = "UiTableCell";

export function UiTableCaption({ className, ...props }: ComponentProps<"caption">) {
  return <caption className={cn("mt-4 text-sm text-muted-foreground", className)} {...props} />;
}
UiTableCaption.displayName = "UiTableCaption";
