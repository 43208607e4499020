// The inbox's to-do list, as a list or a table.
import type { UserTodo } from "../model/todos";
import { relativeTime } from "./inboxParts";

function TodoCheck({ todo, onToggle }: { todo: UserTodo; onToggle: (id: string, completed: boolean) => void }) {
  return (
    <input
      type="checkbox"
      checked={todo.completed}
      aria-label={todo.completed ? "Mark task incomplete" : "Mark task complete"}
      onChange={() => onToggle(todo.id, !todo.completed)}
    />
  );
}

export function InboxTodos({
  todos,
  table,
  onToggle,
}: {
  todos: readonly UserTodo[];
  table: boolean;
  onToggle: (id: string, completed: boolean) => void;
}) {
  if (todos.length === 0) return <p style={{ padding: 16, fontSize: 13, color: "var(--text-sec)" }}>No tasks yet</p>;
  const text = (todo: UserTodo) => <span style={{ textDecoration: todo.completed ? "line-through" : undefined }}>{todo.text}</span>;
  if (table) {
    return (
      <table className="w-full">
        <thead>
          <tr style={{ fontSize: 11, color: "var(--text-sec)", textAlign: "left" }}>
            <th style={{ padding: 8 }}>Task</th>
            <th style={{ padding: 8 }}>Status</th>
            <th style={{ padding: 8 }}>Added</th>
          </tr>
        </thead>
        <tbody>
          {todos.map((todo) => (
            <tr key={todo.id} style={{ fontSize: 13 }}>
              <td style={{ padding: 8 }}>
                <label className="flex items-center" style={{ gap: 8 }}>
                  <TodoCheck todo={todo} onToggle={onToggle} />
                  {text(todo)}
                </label>
              </td>
              <td style={{ padding: 8 }}>{todo.completed ? "Done" : "Open"}</td>
              <td style={{ padding: 8, color: "var(--text-sec)" }}>{relativeTime(todo.created_at)}</td>
            </tr>
          ))}
        </tbody>
      </table>
    );
  }
  return (
    <ul>
      {todos.map((todo) => (
        <li key={todo.id} className="flex items-center" style={{ gap: 8, padding: "8px 12px", fontSize: 13 }}>
          <TodoCheck todo={todo} onToggle={onToggle} />
          <span className="flex-1">{text(todo)}</span>
          <span style={{ fontSize: 11, color: "var(--text-sec)" }}>{relativeTime(todo.created_at)}</span>
        </li>
      ))}
    </ul>
  );
}
