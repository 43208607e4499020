// A text with the parts that match the query marked.
import { cn } from "@/lib/util/cn";
import { highlightParts } from "../model/highlightTerms";

export function HighlightedText({
  text,
  query,
  className,
  markClassName,
}: {
  text: string;
  query: string;
  className?: string;
  markClassName?: string;
}) {
  return (
    <span className={className}>
      {highlightParts(text, query).map((part, index) =>
        part.marked ? (
          <mark key={index} className={cn("rounded-sm bg-primary/20 text-inherit", markClassName)} style={{ padding: "0 2px" }}>
            {part.text}
          </mark>
        ) : (
          <span key={index}>{part.text}</span>
        ),
      )}
    </span>
  );
}
