// The user's own to-dos: open ones first, then by when they were added.
export interface UserTodo {
  id: string;
  user_id: string;
  text: string;
  completed: boolean;
  created_at: string;
  updated_at: string;
}

export function withCompleted(todos: readonly UserTodo[], id: string, completed: boolean, now: Date): UserTodo[] {
  return todos.map((todo) => (todo.id === id ? { ...todo, completed, updated_at: now.toISOString() } : todo));
}

export function openCount(todos: readonly UserTodo[]): number {
  return todos.filter((todo) => !todo.completed).length;
}
