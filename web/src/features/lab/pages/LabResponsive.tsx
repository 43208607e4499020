// The shell demo at four large desktop widths, each frame scaled down to the chosen column width.
import { useState } from "react";

import { BackLink } from "../components/BackLink";
import { labStyles, MICRO_LABEL, pillButtonStyle } from "../components/labStyles";
import { ThemeToggle } from "../components/ThemeToggle";
import { COLUMN_WIDTHS, INITIAL_COLUMN_WIDTH, PREVIEW_HEIGHT, PREVIEW_WIDTHS, previewScale } from "../model/responsivePreview";

function Preview({ width, columnWidth }: { width: number; columnWidth: number }) {
  const { scale, percent, shownHeight } = previewScale(width, columnWidth);
  return (
    <section
      aria-label={`Shell preview at ${width}px`}
      style={{
        background: "var(--bg-page)",
        border: "1px solid var(--border-sub)",
        borderRadius: "var(--radius-lg)",
        padding: "var(--space-4)",
      }}
    >
      <div style={{ display: "flex", alignItems: "baseline", gap: "var(--space-3)", marginBottom: "var(--space-3)" }}>
        <span style={{ fontSize: "var(--text-section)", fontWeight: 600 }}>{width.toLocaleString()}px</span>
        <span style={{ fontSize: "var(--text-caption)", color: "var(--text-ter)" }}>
          scale {percent}% · target height {PREVIEW_HEIGHT}px
        </span>
      </div>
      <div
        style={{
          width: "100%",
          height: shownHeight,
          overflow: "hidden",
          background: "var(--bg-app)",
          borderRadius: "var(--radius-md)",
          border: "1px solid var(--border-sub)",
        }}
      >
        <iframe
          title={`Shell preview ${width}px`}
          src="/lab/shell"
          style={{ width, height: PREVIEW_HEIGHT, border: 0, transform: `scale(${scale})`, transformOrigin: "top left" }}
        />
      </div>
    </section>
  );
}

export default function LabResponsive() {
  const [columnWidth, setColumnWidth] = useState(INITIAL_COLUMN_WIDTH);
  return (
    <div style={labStyles.page}>
      <header style={labStyles.header}>
        <div>
          <h1 style={labStyles.title}>Responsive</h1>
          <p style={labStyles.subtitle}>
            The same /lab/shell rendered in iframes at fixed viewport widths. Iframe loads the shell at full size; a CSS transform scales it
            down to fit the column.
          </p>
        </div>
        <BackLink label="← Back to lab" style={{ marginLeft: "auto" }} />
        <ThemeToggle />
      </header>
      <div
        style={{
          display: "flex",
          alignItems: "center",
          gap: "var(--space-2)",
          padding: "var(--space-3) var(--space-6)",
          borderBottom: "1px solid var(--border-sub)",
          background: "var(--bg-app)",
        }}
      >
        <span style={MICRO_LABEL}>Column width</span>
        {COLUMN_WIDTHS.map((width) => (
          <button
            key={width}
            type="button"
            aria-pressed={columnWidth === width}
            onClick={() => setColumnWidth(width)}
            style={pillButtonStyle(columnWidth === width)}
          >
            {width}px
          </button>
        ))}
      </div>
      <main
        style={{ ...labStyles.main, display: "grid", gridTemplateColumns: "repeat(auto-fit, minmax(320px, 1fr))", gap: "var(--space-5)" }}
      >
        {PREVIEW_WIDTHS.map((width) => (
          <Preview key={width} width={width} columnWidth={columnWidth} />
        ))}
      </main>
    </div>
  );
}
