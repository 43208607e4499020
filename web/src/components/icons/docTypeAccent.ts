// The colour of each document type's icon, shared by the documents pages, the tabs and the dashboard.
export const DOC_TYPE_ACCENT_CLASSES: Readonly<
  Record<"whiteboard" | "diagram" | "beatboard" | "richdoc" | "file" | "slides" | "markup" | "script", string>
> = {
  whiteboard: "text-amber-500",
  diagram: "text-sky-500",
  beatboard: "text-violet-500",
  richdoc: "text-emerald-500",
  file: "text-[var(--muted-foreground)]",
  slides: "text-rose-500",
  markup: "text-amber-500",
  script: "text-teal-500",
};
