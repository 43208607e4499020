// The project palette: page shortcuts, recent queries and a project switcher while the input is
// short, the project search's groups once it is long enough.
import { useMemo, useState, type KeyboardEvent } from "react";
import { useNavigate } from "react-router-dom";

import { Command, CommandEmpty, CommandGroup, CommandInput, CommandItem, CommandList, CommandSeparator } from "@/components/ui/command";
import { Icon } from "@/components/icons/Icon";
import { useAuth } from "@/lib/auth/AuthProvider";
import { cn } from "@/lib/util/cn";
import { usePageFlags } from "@/lib/flags/featureFlags";
import { useProjectPages } from "../../navigation/useProjectPages";
import { matchesShortcut } from "@/lib/shortcuts/matchesShortcut";
import { shortcutRegistry } from "../../shortcuts/shortcutRegistry";
import { useProjectSearch } from "../data/useProjectSearch";
import { useRecentPaletteQueries } from "../data/useRecentPaletteQueries";
import { useSearchAccess } from "../data/useSearchAccess";
import { paletteSearchLabel } from "../model/paletteLabel";
import { parseSearchScope, visibleScopeChips } from "../model/paletteScopes";
import { matchingQuickActions, quickActionsFor } from "../model/quickActions";
import { groupResultsByType } from "../model/rankSearchResults";
import { MIN_QUERY_LENGTH } from "../model/searchQuery";
import { resultTypeOf, type PaletteScope } from "../model/searchResultTypes";
import { HighlightedText } from "./HighlightedText";
import { PaletteFooter, PaletteLoadingRows, RecentQueriesGroup } from "./PaletteParts";
import { SwitchProjectGroup } from "./SwitchProjectGroup";
import { useOpenInNewTab } from "./useOpenInNewTab";

export function CommandPalette({ projectId, onClose }: { projectId: string; onClose: () => void }) {
  const navigate = useNavigate();
  const userId = useAuth().user?.id;
  const { access, ready, permissions } = useSearchAccess(projectId);
  const { visiblePages } = useProjectPages();
  const { isVisible } = usePageFlags();
  const { recentQueries, pushRecentQuery, clearRecentQueries } = useRecentPaletteQueries(userId);
  const [input, setInput] = useState("");
  const [chip, setChip] = useState<PaletteScope>("all");
  const openInNewTab = useOpenInNewTab();

  const parsed = parseSearchScope(input);
  const scope = parsed.scope ?? chip;
  const searching = parsed.query.trim().length >= MIN_QUERY_LENGTH;
  const search = useProjectSearch(projectId, parsed.query, scope, access);
  const label = paletteSearchLabel(ready?.title);

  const actions = useMemo(() => quickActionsFor(projectId, visiblePages, permissions), [projectId, visiblePages, permissions]);
  const pageMatches = searching ? matchingQuickActions(actions, parsed.query.trim(), scope) : [];
  const chips = visibleScopeChips(isVisible, permissions);
  const groups = groupResultsByType(search.results);

  const go = (route: string) => {
    if (parsed.query.trim()) pushRecentQuery(parsed.query);
    onClose();
    navigate(route);
  };

  const onKeyDownCapture = (event: KeyboardEvent<HTMLDivElement>) => {
    if (!matchesShortcut(event.nativeEvent, "palette-open-new-tab", shortcutRegistry)) return;
    event.preventDefault();
    event.stopPropagation();
    // The first row as shown: groups go by type, so it is the first of the first group.
    const first = groups[0]?.[1][0];
    if (!first) return;
    pushRecentQuery(parsed.query);
    onClose();
    openInNewTab(first.route);
  };

  return (
    <Command shouldFilter={false} loop onKeyDownCapture={onKeyDownCapture} label={label} className="bg-transparent">
      <CommandInput autoFocus value={input} onValueChange={setInput} placeholder={label} aria-label={label} />
      <div role="group" aria-label="Search scope" className="flex flex-wrap gap-1 px-2 pt-2">
        {chips.map((option) => {
          const locked = parsed.scope !== null && parsed.scope === option.id;
          const active = scope === option.id;
          return (
            <button
              key={option.id}
              type="button"
              aria-pressed={active}
              title={locked ? `Locked by in:${option.id}` : undefined}
              onClick={() => setChip(option.id)}
              className={cn(
                "rounded-full border px-2 py-0.5 text-caption",
                active ? "border-transparent bg-primary/15 text-primary" : "text-muted-foreground hover:bg-accent",
              )}
            >
              {option.label}
            </button>
          );
        })}
      </div>
      <CommandList className="max-h-[min(60vh,420px)]">
        {!searching ? (
          <>
            <CommandGroup heading="Quick actions">
              {actions.map((action) => (
                <CommandItem key={action.id} value={action.id} onSelect={() => go(action.route)}>
                  <Icon name={action.icon} size="sm" />
                  {action.label}
                </CommandItem>
              ))}
            </CommandGroup>
            <RecentQueriesGroup queries={recentQueries} onPick={setInput} onClear={clearRecentQueries} />
            <CommandSeparator />
            <SwitchProjectGroup currentProjectId={projectId} onPick={go} />
          </>
        ) : search.loading && search.results.length === 0 ? (
          <PaletteLoadingRows />
        ) : (
          <>
            <CommandEmpty>No results found.</CommandEmpty>
            {pageMatches.length > 0 ? (
              <CommandGroup heading="Pages">
                {pageMatches.map((action) => (
                  <CommandItem key={action.id} value={action.id} onSelect={() => go(action.route)}>
                    <Icon name={action.icon} size="sm" />
                    <HighlightedText text={action.label} query={parsed.query} />
                  </CommandItem>
                ))}
              </CommandGroup>
            ) : null}
            {groups.map(([type, items]) => (
              <CommandGroup key={type} heading={resultTypeOf(type).label}>
                {items.map((item) => (
                  <CommandItem key={`${item.type}:${item.id}`} value={`${item.type}:${item.id}`} onSelect={() => go(item.route)}>
                    <Icon name={resultTypeOf(item.type).icon} size="sm" />
                    <span className="flex min-w-0 flex-col">
                      <HighlightedText text={item.title} query={parsed.query} className="truncate" />
                      <HighlightedText text={item.context} query={parsed.query} className="truncate text-caption text-muted-foreground" />
                    </span>
                  </CommandItem>
                ))}
              </CommandGroup>
            ))}
          </>
        )}
      </CommandList>
      <PaletteFooter newTab />
    </Command>
  );
}
