// The complete HTML document a call sheet is printed from: its page rule, its print stylesheet and
// the rendered sheet; and the file name the PDF is saved under.
import { escapeHtml } from "@/features/rich-docs/editor/model/htmlSerializer";

import type { PageOrientation, PageSize } from "./layout";

export const PRINT_MARGINS = "12mm 14mm 10mm 14mm";

export function printPageSize(pageSize: PageSize | string, orientation: PageOrientation): string {
  if (pageSize === "a4") return orientation === "landscape" ? "297mm 210mm" : "210mm 297mm";
  return orientation === "landscape" ? "11in 8.5in" : "8.5in 11in";
}

export const printPageRule = (pageSize: PageSize | string, orientation: PageOrientation) =>
  `@page { size: ${printPageSize(pageSize, orientation)}; margin: ${PRINT_MARGINS}; }`;

export function callsheetPrintHtml(input: {
  markup: string;
  title: string;
  pageSize: PageSize;
  orientation: PageOrientation;
  stylesheet: string;
}): string {
  return (
    "<!DOCTYPE html>\n" +
    `<html lang="en"><head><meta charset="utf-8"><title>${escapeHtml(input.title)}</title>` +
    `<style>${printPageRule(input.pageSize, input.orientation)}\n${input.stylesheet}</style></head>` +
    `<body>${input.markup}</body></html>`
  );
}

/** The title with every run of characters other than letters, digits, _ and - as one _. */
export const callsheetPdfFileName = (title: string) => `${title.replace(/[^A-Za-z0-9_-]+/g, "_")}.pdf`;

export const callsheetPrintTitle = (title: string | null | undefined) => title || "Callsheet";
