// Shown over the canvas while the PDF's pages are being made; it lets the pointer through.
export function PdfRasterizingOverlay({ label = "Rasterizing PDF pages…" }: { label?: string }) {
  return (
    <div
      role="status"
      className="pointer-events-none absolute inset-0 z-[400] flex flex-col items-center justify-center gap-3 bg-black/60 text-sm font-medium text-white"
    >
      <span aria-hidden className="h-6 w-6 animate-spin rounded-full border-2 border-white/30 border-t-white" />
      {label}
    </div>
  );
}
