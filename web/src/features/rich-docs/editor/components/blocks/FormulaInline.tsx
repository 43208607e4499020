// A table cell's formula as the reader sees it: its result, or its error in the danger colour.
import { createReactInlineContentSpec } from "@blocknote/react";

export const formulaInlineSpec = createReactInlineContentSpec(
  {
    type: "tableFormula",
    propSchema: { expression: { default: "" }, result: { default: "" }, error: { default: "" } },
    content: "none",
  },
  {
    render: ({ inlineContent }) => {
      const { expression, result, error } = inlineContent.props;
      const shown = error || result || "0";
      return (
        <span
          className="rk-table-formula inline-block min-w-6 tabular-nums"
          title={`=${expression}`}
          aria-label={`Formula equals ${shown}`}
          style={error ? { color: "var(--danger)" } : undefined}
        >
          {shown}
        </span>
      );
    },
  },
);
